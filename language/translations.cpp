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

// The locale of messages as the C library takes it: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty.
QByteArray messagesLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (QByteArray value = qgetenv(name); !value.isEmpty())
            return value;
    return {};
}

// Qt's own texts that its catalogues of Qt 6.4 lack in some of the program's languages: the
// program's translations give them in Qt's own context, where Qt looks them up, since every
// installed translator is asked.
[[maybe_unused]] constexpr const char* kQtTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    // The type column of the Save Picture As dialog's list.
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Shortcut"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
};

} // namespace

Translations::Translations()
{
    const QByteArray messages = messagesLocale();
    if (messages != "C" && messages != "POSIX") // else the program's own English
        load(QLocale::system());
}

Translations::Translations(const QLocale& locale)
{
    load(locale);
}

void Translations::load(const QLocale& locale)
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
    // The English of every phrase lives beside the describer (words.h), marked there for the
    // translators in this context.
    Vocabulary v;
    for (std::size_t i = 0; i < kPhraseCount; ++i) {
        const PhraseText& english = EnglishPhrases[i];
        v.texts[i] = QCoreApplication::translate(
                         "orvex::JumperWords", english.source,
                         *english.disambiguation != '\0' ? english.disambiguation : nullptr)
                         .toStdString();
    }
    return v;
}

std::string FoldedForReading(const QString& typed)
{
    // Compatibility form: full-width letters, digits and spaces, ligatures and half-width
    // kana as their plain forms. Then decomposed, so that an accent is a mark of its own.
    const QList<uint> decomposed = typed.normalized(QString::NormalizationForm_KC)
                                       .normalized(QString::NormalizationForm_D)
                                       .toUcs4();
    QList<uint> out;
    out.reserve(decomposed.size() + 8);
    QChar::Script base = QChar::Script_Common; // of the last letter or mark's base
    QChar::Script word = QChar::Script_Common; // of the word being written
    // A letter that is a word by itself keeps its accent: Italian "è" (is) is not "e" (and),
    // nor French "à" (to) the row A.
    const auto alone = [&](qsizetype at) {
        qsizetype next = at + 1;
        while (next < decomposed.size()
               && QChar::category(decomposed[next]) == QChar::Mark_NonSpacing)
            ++next;
        return (at == 0 || !QChar::isLetter(decomposed[at - 1]))
               && (next == decomposed.size() || !QChar::isLetter(decomposed[next]));
    };
    bool keepAccent = false;
    for (qsizetype at = 0; at < decomposed.size(); ++at) {
        const uint c = decomposed[at];
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing) {
            // A kana's voicing mark, a breve on й, an accent on a letter alone: kept. An accent
            // on a Latin letter in a word: read as the letter alone.
            if (base != QChar::Script_Latin || keepAccent)
                out << c;
            continue;
        }
        if (category == QChar::Other_Format) // a byte-order mark, a zero-width space
            continue;
        uint plain = c;
        keepAccent = QChar::isLetter(c) && alone(at);
        if (c == 0x301C) // the wave dash of a Japanese run of pins, "1〜4"
            plain = '~';
        else if (c == 0x3002) // a Japanese full stop
            plain = '.';
        else if (c == 0x2019 || c == 0x02BC) // a typographic apostrophe: "l’état"
            plain = '\'';
        else if (category == QChar::Punctuation_Dash || c == 0x2212)
            plain = '-';
        else if (c == 0x3001 || c == 0x30FB) // Japanese commas between rows
            plain = ',';
        else if (QChar::isSpace(c))
            plain = ' ';
        else if (c >= 0x80)
            plain = QChar::toCaseFolded(c);
        // Words of different scripts apart: "ピンを短絡" reads as three words.
        const QChar::Script script = QChar::script(c);
        if (QChar::isLetter(c) && script != QChar::Script_Common
            && script != QChar::Script_Inherited) {
            if (word != QChar::Script_Common && script != word && !out.isEmpty()
                && out.last() != ' ')
                out << ' ';
            word = script;
        } else if (!QChar::isLetter(c)) {
            word = QChar::Script_Common;
        }
        base = script;
        out << plain;
    }
    // Recomposed: the kana keep their voicing marks as one character each.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(out.constData()), out.size())
        .normalized(QString::NormalizationForm_C)
        .toStdString();
}

Lexicon ReaderLexicon()
{
    Vocabulary folded = JumperWords();
    for (std::string& text : folded.texts)
        text = FoldedForReading(QString::fromStdString(text));
    return LexiconOf(folded);
}

} // namespace orvex
