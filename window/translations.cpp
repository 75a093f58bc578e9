#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace orvex {
namespace {

// Where the build puts the program's translations among its resources.
const QString kProgramFolder = QStringLiteral(":/i18n");

// "de_AT", then "de": the language named, then the languages it belongs to.
QStringList namesFor(QString language)
{
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names;
    while (!language.isEmpty()) {
        names << language;
        const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
        language = cut > 0 ? language.left(cut) : QString();
    }
    return names;
}

} // namespace

Translations::Translations(const QLocale& locale)
{
    for (const QString& wanted : locale.uiLanguages()) {
        // The program's own words are English: where English comes first, nothing to load.
        const QLocale::Language language = QLocale(wanted).language();
        if (language == QLocale::English || language == QLocale::C)
            return;
        for (const QString& name : namesFor(wanted)) {
            if (!m_program.load(QStringLiteral("orvex_") + name, kProgramFolder))
                continue;
            m_language = name;
            // Qt's dialogs (print, files, message boxes) and the command line's parser in the
            // same language, as far as Qt's own translations go.
            const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
            for (const QString& qtName : namesFor(name))
                if ((m_qtLoaded = m_qt.load(QStringLiteral("qtbase_") + qtName, qtFolder)))
                    break;
            return;
        }
    }
}

void Translations::install()
{
    if (m_language.isEmpty())
        return;
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
    QCoreApplication::installTranslator(&m_program);
}

QString Translations::translate(const char* context, const char* source) const
{
    const QString text = m_language.isEmpty() ? QString() : m_program.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QStringList translatedLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(kProgramFolder).entryList({QStringLiteral("orvex_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(6, file.size() - 6 - 3);
    return languages;
}

QString helpText(std::string_view text)
{
    // The drawing marks its help texts for translation in this context.
    return QCoreApplication::translate("orvex::BoardHelp", std::string(text).c_str());
}

Vocabulary JumperWords()
{
    const auto utf8 = [](const QString& s) { return s.toUtf8().toStdString(); };
    Vocabulary v;
    //: A jumper with no cap on its pins (the manual's word for a bare jumper).
    v.open = utf8(QCoreApplication::translate("orvex::JumperWords", "open", "jumper"));
    //: A two-pin jumper with its cap on (pins connected): the manual's word.
    v.closed = utf8(QCoreApplication::translate("orvex::JumperWords", "closed", "jumper"));
    //: JP9: one of its rows A to E capped; %1 is the row's letter, which stays as on the board.
    v.rowClosed = utf8(QCoreApplication::translate("orvex::JumperWords", "row %1 closed"));
    //: JP9: several rows capped; %1 lists their letters ("B, C, E").
    v.rowsClosed = utf8(QCoreApplication::translate("orvex::JumperWords", "rows %1 closed"));
    //: JP1: pairs of its pins 1 to 6 capped; %1 lists them ("1 to 4", "1-2, 5-6").
    v.pinsClosed = utf8(QCoreApplication::translate("orvex::JumperWords", "pins %1 closed"));
    //: JP1: caps on neighbouring pairs, from pin %1 to pin %2 ("1 to 4").
    v.pinRun = utf8(QCoreApplication::translate("orvex::JumperWords", "%1 to %2"));
    //: Between the rows or runs of pins of one jumper ("B, C, E"; "1-2, 5-6").
    v.listSeparator = utf8(QCoreApplication::translate("orvex::JumperWords", ", "));
    //: A jumper whose caps the user has not told.
    v.notRead = utf8(QCoreApplication::translate("orvex::JumperWords", "not read"));
    //: A jumper that differs: %1 the jumper ("JP3"), %2 its caps on the user's board, %3 the
    //: caps the chart gives processor %4.
    v.difference =
        utf8(QCoreApplication::translate("orvex::JumperWords", "%1: %2 on this board, %3 for %4"));
    //: JP4 or JP11 (never moved for a processor) found otherwise: %1 the jumper, %2 its caps
    //: on the user's board, %3 the caps it always has.
    v.fixedDifference = utf8(QCoreApplication::translate(
        "orvex::JumperWords", "%1: %2 on this board, %3 for every processor"));
    //: What --identify takes for a three-pin jumper.
    v.expectedThreePin =
        utf8(QCoreApplication::translate("orvex::JumperWords", "1-2, 2-3 or open"));
    //: What --identify takes for a two-pin jumper.
    v.expectedTwoPin = utf8(QCoreApplication::translate("orvex::JumperWords", "closed or open"));
    //: What --identify takes for JP9; the example in quotes must be written as the program
    //: writes a reading of two rows.
    v.expectedRows = utf8(QCoreApplication::translate(
        "orvex::JumperWords",
        "the rows of A to E that are closed (\"rows B, C closed\"), or open"));
    //: What --identify takes for JP1, in the program's own words for JP1.
    v.expectedPairs = utf8(QCoreApplication::translate(
        "orvex::JumperWords", "pins 1 to 4 closed, pins 3 to 6 closed, other pins of 1-2, 3-4 "
                              "and 5-6 closed, or open"));
    return v;
}

} // namespace orvex
