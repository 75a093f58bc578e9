// The program in each of its languages: every text translated, the window's buttons, access
// keys, a tooltip and a message in that language, the captions and processor names as the
// board has them, and the command line's --help, --show and --identify.
//
// The expected words come from the translation files themselves (translations/orvex_XX.ts),
// read here as a translator's tool reads them, never from the program's code.

#include "boardmenu.h"
#include "boardpoints.h"
#include "boardview.h"
#include "reading.h"
#include "readingmode.h"
#include "sharing.h"
#include "shownwindow.h"
#include "translations.h"

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>
#include <optional>
#include <set>

namespace {

const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                QStringLiteral("it"), QStringLiteral("pl"), QStringLiteral("ru"),
                                QStringLiteral("ja")};

// A region of each language, as a user's LANG names it: the program must find the language.
QString regionOf(const QString& language)
{
    static const std::map<QString, QString> regions = {
        {QStringLiteral("de"), QStringLiteral("de_AT")},
        {QStringLiteral("fr"), QStringLiteral("fr_CA")},
        {QStringLiteral("es"), QStringLiteral("es_MX")},
        {QStringLiteral("it"), QStringLiteral("it_CH")},
        {QStringLiteral("pl"), QStringLiteral("pl_PL")},
        {QStringLiteral("ru"), QStringLiteral("ru_RU")},
        {QStringLiteral("ja"), QStringLiteral("ja_JP")}};
    return regions.at(language);
}

// One message of a .ts file.
struct TsMessage {
    QString translation; // the first (or only) form
    QStringList forms;   // numerus forms
    QString type;        // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
};
using Key = std::pair<QString, QString>; // context, source (with its disambiguation after \x1f)

struct TsFile {
    std::map<Key, TsMessage> messages;
    QString error;
    QString tr(const char* context, const char* source, const char* which = nullptr) const
    {
        QString key = QString::fromUtf8(source);
        if (which)
            key += QChar(0x1f) + QString::fromUtf8(which);
        const auto found = messages.find({QString::fromUtf8(context), key});
        return found == messages.end() ? QString() : found->second.translation;
    }
};

TsFile readTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message")) {
                message = {};
                source.clear();
                comment.clear();
                message.numerus =
                    xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source"))
                source = xml.readElementText();
            else if (name == QLatin1String("comment"))
                comment = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!message.numerus)
                    message.translation = xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
                message.translation = message.forms.constFirst();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            ts.messages[{context, comment.isEmpty() ? source : source + QChar(0x1f) + comment}] =
                message;
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

const TsFile& tsOf(const QString& language)
{
    static std::map<QString, TsFile> files;
    auto found = files.find(language);
    if (found == files.end())
        found = files
                    .emplace(language, readTs(QStringLiteral(ORVEX_TRANSLATIONS_DIR "/orvex_")
                                              + language + QStringLiteral(".ts")))
                    .first;
    return found->second;
}

QSet<QString> placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression mark(QStringLiteral("%[1-9n]"));
    for (const QRegularExpressionMatch& m : mark.globalMatch(text))
        found << m.captured();
    return found;
}

// The access key of a caption: the letter after a single '&'; empty where there is none.
QString accessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toUpper();
    }
    return {};
}

int mnemonics(const QString& text)
{
    return int(QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

// The program's texts in the language, for as long as it lives.
struct InLanguage {
    orvex::Translations translations;
    explicit InLanguage(const QString& language)
        : translations(QLocale(language))
    {
        translations.install();
    }
};

// Columns a line takes on a terminal: two for the East Asian wide and full-width characters
// (the Unicode ranges of East_Asian_Width W and F these languages use), one for any other.
int screenColumns(const QString& line)
{
    int columns = 0;
    for (const char32_t c : line.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E)
                          || (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF)
                          || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3)
                          || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
                          || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

QString program()
{
    return QString::fromLocal8Bit(qgetenv("ORVEX_PROGRAM"));
}

struct Run {
    int status;
    QString out, err;
};

Run runProgram(const QString& language, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LANG"), regionOf(language) + QStringLiteral(".UTF-8"));
    p.setProcessEnvironment(env);
    p.start(program(), arguments);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(20000))
        return {-1, {}, QStringLiteral("did not finish")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void languageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every language the tests name is built into the program, and no other.
        QStringList sorted = kLanguages;
        sorted.sort();
        QCOMPARE(orvex::translatedLanguages(), sorted);
    }

    // Every text of the program has a finished translation that keeps its placeholders and its
    // one access key, and the file holds the program's texts of today: lupdate run afresh on
    // the sources finds the same ones, none new and none gone.
    void complete_data() { languageRows(); }
    void complete()
    {
        QFETCH(QString, language);
        const TsFile& ts = tsOf(language);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QVERIFY(!ts.messages.empty());
        for (const auto& [key, m] : ts.messages) {
            const QString where = key.first + QLatin1String(": ") + key.second;
            QVERIFY2(m.type.isEmpty(), qPrintable(m.type + QLatin1String(": ") + where));
            QVERIFY2(!m.translation.isEmpty(), qPrintable(QLatin1String("untranslated: ") + where));
            const QString source = key.second.section(QChar(0x1f), 0, 0);
            for (const QString& form : m.numerus ? m.forms : QStringList{m.translation}) {
                QVERIFY2(!form.isEmpty(),
                         qPrintable(QLatin1String("a plural form missing: ") + where));
                QVERIFY2(placeholders(form) == placeholders(source),
                         qPrintable(QLatin1String("placeholders differ: ") + where
                                    + QLatin1String(" -> ") + form));
                QVERIFY2(mnemonics(form) == mnemonics(source),
                         qPrintable(QLatin1String("access key: ") + where + QLatin1String(" -> ")
                                    + form));
            }
        }

        QTemporaryDir dir;
        const QString fresh =
            dir.filePath(QStringLiteral("orvex_") + language + QStringLiteral(".ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(ORVEX_LUPDATE),
                      QString::fromUtf8(ORVEX_TRANSLATED_SOURCES).split(QLatin1Char('|'))
                          + QStringList{QStringLiteral("-locations"), QStringLiteral("none"),
                                        QStringLiteral("-silent"), QStringLiteral("-ts"), fresh});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        const TsFile now = readTs(fresh);
        std::set<Key> inFile, inSources;
        for (const auto& entry : ts.messages)
            inFile.insert(entry.first);
        for (const auto& entry : now.messages)
            inSources.insert(entry.first);
        for (const Key& k : inSources)
            QVERIFY2(inFile.count(k), qPrintable(QLatin1String("missing: ") + k.first
                                                 + QLatin1String(": ") + k.second));
        QCOMPARE(inFile.size(), inSources.size());
    }

    // The jumpers' words: every state of every jumper written in the language reads back as
    // that state, the English words still read, and the two-pin words are the language's.
    void jumperWords_data() { languageRows(); }
    void jumperWords()
    {
        QFETCH(QString, language);
        const InLanguage in(language);
        const orvex::Vocabulary words = orvex::JumperWords();
        const orvex::Lexicon lexicon = orvex::ReaderLexicon();
        // Words as a person types them, folded at the edge as the program folds them.
        const auto capsFrom = [&](orvex::Jumper j, const std::string& typed) {
            return orvex::CapsFromWords(j, orvex::FoldedForReading(QString::fromStdString(typed)),
                                        lexicon);
        };
        const TsFile& ts = tsOf(language);
        const std::string& open = words[orvex::Phrase::Open];
        const std::string& closed = words[orvex::Phrase::Closed];
        QCOMPARE(QString::fromStdString(open), ts.tr("orvex::JumperWords", "open", "jumper"));
        QCOMPARE(QString::fromStdString(closed), ts.tr("orvex::JumperWords", "closed", "jumper"));
        QVERIFY(open != "open" && closed != "closed");
        for (orvex::Jumper j : orvex::AllJumpers) {
            std::set<std::string> said;
            for (orvex::Caps c : orvex::AllCaps(j)) {
                const std::string own = orvex::CapsInWords(j, c, words);
                QVERIFY2(said.insert(own).second, own.c_str()); // no two states alike
                const std::optional<orvex::Caps> read = capsFrom(j, own);
                QVERIFY2(read && *read == c, own.c_str());
                const std::string english = orvex::CapsInWords(j, c);
                const std::optional<orvex::Caps> readEnglish = capsFrom(j, english);
                QVERIFY2(readEnglish && *readEnglish == c, english.c_str());
            }
        }
        // JP9's rows typed in the other number than the words give them: one row in the
        // plural pattern (Polish "rzędy B zwarte" for "rząd B zwarty"), two in the singular.
        const auto rowsIn = [&](orvex::Phrase pattern, const std::string& rows) {
            return orvex::FillPattern(words[pattern], {rows});
        };
        const std::optional<orvex::Caps> oneRow =
            capsFrom(orvex::Jumper::JP9, rowsIn(orvex::Phrase::RowsClosed, "B"));
        QVERIFY(oneRow);
        QCOMPARE(orvex::CapsInWords(orvex::Jumper::JP9, *oneRow, words),
                 rowsIn(orvex::Phrase::RowClosed, "B"));
        const std::string twoRows = "B" + words[orvex::Phrase::ListSeparator] + "C";
        const std::optional<orvex::Caps> bothRows =
            capsFrom(orvex::Jumper::JP9, rowsIn(orvex::Phrase::RowClosed, twoRows));
        QVERIFY(bothRows);
        QCOMPARE(orvex::CapsInWords(orvex::Jumper::JP9, *bothRows, words),
                 rowsIn(orvex::Phrase::RowsClosed, twoRows));
    }

    // Reading a board in every language, in its widest cases: every heading and warning shown
    // whole, every word of a processor's name and of the moves narrower than its column (so
    // that wrapping never cuts one), and the first processor named wholly in view.
    void readingAnswerFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        languageRows();
    }
    void readingAnswerFits()
    {
        QFETCH(QString, language);
        std::optional<InLanguage> in;
        if (!language.isEmpty())
            in.emplace(language);
        ShownWindow shown;
        shown.list()->setCurrentIndex(16); // CYRIX 6x86L 166+ ... Dual Voltages(2.8/3.3V )
        shown.window->boardMenu()->read->trigger();
        orvex::ReadingMode* mode = shown.window->readingMode();
        QVERIFY(mode->active());
        // The widest: a match of two; the nearest, two jumpers apart; JP4 and JP11 moved; many
        // candidates; the longest names.
        std::vector<orvex::BoardReading> cases;
        cases.push_back(orvex::ReadingOfEntry(23)); // setting 18: two entries
        orvex::BoardReading apart = orvex::ReadingOfEntry(16);
        apart[orvex::Jumper::JP9] = orvex::Caps{0b00001};
        apart[orvex::Jumper::JP10] = orvex::kBare;
        cases.push_back(apart);
        orvex::BoardReading moved = orvex::ReadingOfEntry(18);
        moved[orvex::Jumper::JP4] = orvex::kOn23;
        moved[orvex::Jumper::JP11] = orvex::kClosed;
        cases.push_back(moved);
        orvex::BoardReading many;
        many[orvex::Jumper::JP9] = orvex::Caps{0b01110};
        for (orvex::Jumper j : orvex::AllJumpers)
            if (!many[j])
                many[j] = orvex::ReadingOfEntry(20)[j];
        cases.push_back(many);
        // Three nearest, two jumpers apart each: the count beneath them shows.
        orvex::BoardReading three = orvex::ReadingOfEntry(4);
        three[orvex::Jumper::JP9] = orvex::Caps{0b11110};
        three[orvex::Jumper::JP6] = orvex::kBare;
        three[orvex::Jumper::JP7] = orvex::kOn23;
        cases.push_back(three);
        bool countShown = false;
        // The label's text laid out in its own box, wrapped where the label wraps: whole inside.
        const auto fits = [](QLabel* label) {
            if (!label->isVisible())
                return true;
            const QRect text =
                QFontMetrics(label->font())
                    .boundingRect(QRect(0, 0, label->width(), 10000),
                                  label->wordWrap() ? int(Qt::TextWordWrap) : 0, label->text());
            return text.width() <= label->width() && text.height() <= label->height();
        };
        const auto wordsFit = [](QListWidget* list) {
            const QFontMetrics metrics(list->font());
            for (int i = 0; i < list->count(); ++i)
                for (const QString& word : list->item(i)->text().split(
                         QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    if (metrics.horizontalAdvance(word) > list->viewport()->width() - 8)
                        return false;
            return true;
        };
        for (const orvex::BoardReading& r : cases) {
            mode->change(r, QString());
            QApplication::processEvents();
            auto* heading = shown.window->findChild<QLabel*>(QStringLiteral("readingHeading"));
            auto* answer = shown.window->findChild<QListWidget*>(QStringLiteral("readingAnswer"));
            auto* warnings = shown.window->findChild<QLabel*>(QStringLiteral("readingWarnings"));
            auto* count = shown.window->findChild<QLabel*>(QStringLiteral("readingCount"));
            auto* movesHeading =
                shown.window->findChild<QLabel*>(QStringLiteral("readingMovesHeading"));
            auto* moves = shown.window->findChild<QListWidget*>(QStringLiteral("readingMoves"));
            QVERIFY(heading && answer && warnings && movesHeading && moves);
            QVERIFY2(fits(heading), qPrintable(heading->text()));
            QVERIFY2(fits(warnings), qPrintable(warnings->text()));
            QVERIFY(count);
            QVERIFY2(fits(count), qPrintable(count->text()));
            countShown = countShown || count->isVisible();
            QVERIFY2(fits(movesHeading), qPrintable(movesHeading->text()));
            QVERIFY2(wordsFit(answer), qPrintable(answer->item(0)->text()));
            QVERIFY(wordsFit(moves));
            QVERIFY(answer->count() > 0);
            const QRect first = answer->visualItemRect(answer->item(0));
            QVERIFY2(first.top() >= 0 && first.bottom() < answer->viewport()->height(),
                     qPrintable(answer->item(0)->text()));
        }
        QVERIFY(countShown);
    }

    // The real window in the language: its buttons with captions that fit and access keys
    // that work, a red caption's tooltip, a message, nothing left in English, the legend and the
    // list's name in the language, and the board's printed captions and the processor names
    // exactly as in English.
    void window_data() { languageRows(); }
    void window()
    {
        QFETCH(QString, language);
        const TsFile& ts = tsOf(language);
        ShownWindow english;
        const QImage englishPicture = english.image();
        const orvex::Board englishBoard;
        QStringList englishNames;
        for (int i = 0; i < english.list()->count(); ++i)
            englishNames << english.list()->itemText(i);

        const InLanguage in(language);
        ShownWindow shown;
        QPushButton* print = shown.button("cmdprint");
        QPushButton* exit = shown.button("cmdexit");
        QCOMPARE(print->text(), ts.tr("orvex::OrvexWindow", "&Print"));
        QCOMPARE(exit->text(), ts.tr("orvex::OrvexWindow", "E&xit"));
        QVERIFY(print->text() != QLatin1String("&Print"));
        QCOMPARE(print->accessibleName(), ts.tr("orvex::OrvexWindow", "Print"));
        QCOMPARE(exit->accessibleDescription(), ts.tr("orvex::OrvexWindow", "End the program"));

        // Each caption fits its 49 x 33 button with 2 pixels clear of the frame each side.
        for (QPushButton* button : {print, exit}) {
            QCOMPARE(button->size(), QSize(49, 33));
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect space =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QString caption = QString(button->text()).remove(QLatin1Char('&'));
            const int width = button->fontMetrics().horizontalAdvance(caption);
            QVERIFY2(width <= space.width() - 4, qPrintable(QStringLiteral("%1: %2 px, room for %3")
                                                                .arg(caption)
                                                                .arg(width)
                                                                .arg(space.width() - 4)));
            QVERIFY(button->fontMetrics().height() <= space.height());
        }

        // Distinct access keys; Alt and Exit's ends the program.
        const QString exitKey = accessKey(exit->text());
        QVERIFY(!exitKey.isEmpty());
        QVERIFY(accessKey(print->text()) != exitKey);
        const QKeySequence exitSequence = QKeySequence::mnemonic(exit->text());
        QVERIFY(!exitSequence.isEmpty());

        // JP4's red caption: its help in the language.
        const QPointF jp4 = boardpoints::captionCentre(boardpoints::kJp4Caption);
        const QString help = tooltipAt(shown.board(), jp4);
        QCOMPARE(help, ts.tr("orvex::BoardHelp",
                             "To clear CMOS , move the jumper to 2-3, power on for about 7 Sec. "
                             "then off, put the jumper back to 1-2."));
        QVERIFY(!help.contains(QLatin1String("CMOS ,")));

        // A message: a picture asked for in a format it is not saved in.
        const QString said = orvex::savePicture(
            QStringLiteral("/nonexistent/board.xyz"), [](QPainter&) {}, 1.0, QPageLayout(),
            QStringLiteral("ORVEX"));
        QCOMPARE(said, ts.tr("orvex::Sharing",
                             "Pictures are saved as PNG (.png) or PDF (.pdf), not as .%1.")
                           .arg(QLatin1String("xyz")));

        // Nothing of the window's own in English.
        QSet<QString> englishTexts;
        for (const auto& [key, m] : ts.messages) {
            const QString source = key.second.section(QChar(0x1f), 0, 0);
            if (m.translation != source)
                englishTexts << source;
        }
        QStringList shownTexts;
        for (QWidget* w : shown.window->findChildren<QWidget*>()) {
            shownTexts << w->accessibleName() << w->accessibleDescription() << w->toolTip()
                       << w->whatsThis() << w->statusTip();
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                shownTexts << b->text();
        }
        for (QAction* a : shown.window->findChildren<QAction*>())
            shownTexts << a->text() << a->statusTip();
        for (const QString& text : shownTexts)
            QVERIFY2(text.isEmpty() || !englishTexts.contains(text),
                     qPrintable(QLatin1String("in English: ") + text));

        // The legend's words and the list's name in the language, each clear of what lies
        // beside it: the legend's outline (the box grows, but never up to the maker's line) and
        // the list.
        const orvex::Board& board = qobject_cast<orvex::BoardView*>(shown.board())->board();
        const QRectF legend = board.bounds(*board.find("Shape40"));
        const boardpoints::Caption& l = boardpoints::kLegendBox;
        const QRectF chartLegend(l.left / 15.0, l.top / 15.0, l.width / 15.0, l.height / 15.0);
        QCOMPARE(legend.topLeft(), chartLegend.topLeft());
        QCOMPARE(legend.size().height(), chartLegend.height());
        QVERIFY(legend.right() >= chartLegend.right());
        QVERIFY2(legend.right() <= boardpoints::kTitleLineLeft / 15.0 - 4,
                 qPrintable(QStringLiteral("the legend reaches %1").arg(legend.right())));
        QRegion changed = legend.toAlignedRect().adjusted(-1, -1, 1, 1);
        for (const boardpoints::ProgramWord& word : boardpoints::kProgramWords) {
            const std::size_t i = *board.find(word.element);
            const QString caption = board.caption(i);
            QCOMPARE(caption, ts.tr("orvex::BoardCaptions", word.english));
            QVERIFY(caption != QLatin1String(word.english));
            // The legend names the two states in the words the program uses for them.
            if (word.state)
                QCOMPARE(caption.toLower(),
                         ts.tr("orvex::JumperWords", word.state, "jumper").toLower());
            const QRectF box = board.bounds(i);
            QCOMPARE(box.topLeft(), QPointF(word.left, word.top) / 15.0);
            const double clearOf = word.clearOf ? word.clearOf / 15.0 : legend.right();
            QVERIFY2(box.right() <= clearOf - 2,
                     qPrintable(QStringLiteral("%1: %2 px wide, ends at %3, clear of %4")
                                    .arg(caption)
                                    .arg(box.width())
                                    .arg(box.right())
                                    .arg(clearOf)));
            const QRect drawn = box.toAlignedRect().adjusted(-2, -2, 2, 2);
            changed += drawn;
            changed += englishBoard.bounds(*englishBoard.find(word.element))
                           .toAlignedRect()
                           .adjusted(-2, -2, 2, 2);
            QVERIFY(shown.image().copy(drawn) != englishPicture.copy(drawn));
        }
        QVERIFY(changed.rectCount() >= 2);

        // The rest of the board as it is printed, and the processors as the list names them.
        const auto outside = [&changed](QImage image) {
            QPainter p(&image);
            for (const QRect& r : changed)
                p.fillRect(r, Qt::magenta);
            return image;
        };
        QCOMPARE(outside(shown.image()), outside(englishPicture));
        QStringList names;
        for (int i = 0; i < shown.list()->count(); ++i)
            names << shown.list()->itemText(i);
        QCOMPARE(names, englishNames);

        // Last: Alt and Exit's key closes the window. Sent as the key and its text, as the
        // keyboard of that language sends it (QTest's key sequences take ASCII keys only).
        const QKeyCombination exitCombination = exitSequence[0];
        QTest::sendKeyEvent(QTest::Click, shown.window.get(), exitCombination.key(),
                            QString(QChar(exitCombination.key())).toLower(),
                            exitCombination.keyboardModifiers());
        QTRY_VERIFY(!shown.window->isVisible());
    }

    // Qt's own words in the language, where the program shows Qt's dialogs: a message's
    // buttons, the file dialog (a folder's type in its list among them: Qt's catalogues lack
    // it, the program supplies it) and the print dialog.
    void qtOwnWords_data() { languageRows(); }
    void qtOwnWords()
    {
        QFETCH(QString, language);
        const InLanguage in(language);
        QStringList texts;
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        for (QAbstractButton* b : buttons.buttons())
            texts << b->text();
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        for (QLabel* label : files.findChildren<QLabel*>())
            texts << label->text();
        // A folder, the root (a drive to Qt) and a link, as the dialog's type column names them.
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(dir.path(), link));
        const QAbstractFileIconProvider icons;
        texts << files.windowTitle() << icons.type(QFileInfo(dir.path()))
              << icons.type(QFileInfo(QDir::rootPath())) << icons.type(QFileInfo(link));
        QPrinter printer;
        QPrintDialog print(&printer);
        texts << print.windowTitle();
        static const QSet<QString> english = {QStringLiteral("&Save"),
                                              QStringLiteral("Save"),
                                              QStringLiteral("&Cancel"),
                                              QStringLiteral("Cancel"),
                                              QStringLiteral("Look in:"),
                                              QStringLiteral("File &name:"),
                                              QStringLiteral("Files of type:"),
                                              QStringLiteral("Folder"),
                                              QStringLiteral("Drive"),
                                              QStringLiteral("Shortcut"),
                                              QStringLiteral("Print"),
                                              QStringLiteral("Find Directory"),
                                              QStringLiteral("Open")};
        texts.removeAll(QString());
        QVERIFY(texts.size() >= 10);
        // Polish writes "Folder" too: a word the program's translation gives as the English.
        const TsFile& ts = tsOf(language);
        for (const QString& text : texts)
            QVERIFY2(!english.contains(text)
                         || ts.tr("QAbstractFileIconProvider", qPrintable(text)) == text,
                     qPrintable(QLatin1String("in English: ") + text));
    }

    // The command line in the language: --help, --show's words, --identify reading them and
    // English ones, and an error message.
    void commandLine_data() { languageRows(); }
    void commandLine()
    {
        QFETCH(QString, language);
        const TsFile& ts = tsOf(language);
        const Run help = runProgram(language, {QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY2(
            help.out.contains(
                ts.tr("orvex::CommandLine", "Lists the 31 processors, numbered from 1.").left(20)),
            qPrintable(help.out));
        QVERIFY(!help.out.contains(QLatin1String("Lists the 31 processors")));
        // Qt's own help lines in the language too, and every line of the help within the 80
        // columns of a terminal, where a wide character takes two.
        const Run helpAll = runProgram(language, {QStringLiteral("--help-all")});
        QCOMPARE(helpAll.status, 0);
        for (const Run* r : {&help, &helpAll}) {
            QVERIFY2(!r->out.contains(QLatin1String("Displays help")), qPrintable(r->out));
            for (const QString& line : r->out.split(QLatin1Char('\n')))
                QVERIFY2(screenColumns(line) <= 80,
                         qPrintable(
                             QStringLiteral("%1 columns: %2").arg(screenColumns(line)).arg(line)));
        }

        // Entry 5 (INTEL PENTIUM 133 MHz): JP2 open, JP3 closed.
        const Run show = runProgram(language, {QStringLiteral("--show"), QStringLiteral("5")});
        QCOMPARE(show.status, 0);
        const QStringList lines = show.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 12);
        QCOMPARE(
            lines.at(0),
            boardpoints::writtenOut(boardpoints::kFirstEntry).section(QLatin1Char('\n'), 0, 0));
        QCOMPARE(lines.at(2),
                 QStringLiteral("JP2   ") + ts.tr("orvex::JumperWords", "open", "jumper"));
        QCOMPARE(lines.at(3),
                 QStringLiteral("JP3   ") + ts.tr("orvex::JumperWords", "closed", "jumper"));
        QCOMPARE(lines.at(4), QStringLiteral("JP4   1-2"));
        static const QRegularExpression english(
            QStringLiteral("\\b(open|closed|rows?|pins|to)\\b"));
        QVERIFY2(!english.match(show.out).hasMatch(), qPrintable(show.out));

        // --identify reads the language's words, through standard input and as arguments.
        const Run back = runProgram(language, {QStringLiteral("--identify"), QStringLiteral("-")},
                                    show.out.toUtf8());
        QCOMPARE(back.status, 0);
        QCOMPARE(back.out, QStringLiteral("5  ") + lines.at(0) + QLatin1Char('\n'));
        const Run asArguments =
            runProgram(language, QStringList{QStringLiteral("--identify")} + lines.mid(1));
        QCOMPARE(asArguments.out, back.out);
        // English words still read, and mixed with the language's.
        const Run mixed =
            runProgram(language, QStringList{QStringLiteral("--identify")} + lines.mid(1, 8)
                                     + boardpoints::writtenOut(boardpoints::kFirstEntry)
                                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                           .mid(9));
        QCOMPARE(mixed.out, back.out);

        // A move on JP9 in the language: two changes, apart by the language's own separator
        // (Japanese "、"), each with its row letter as the board prints it.
        const Run fit = runProgram(language, {QStringLiteral("--identify"),
                                              QStringLiteral("JP9 rows B, C closed"),
                                              QStringLiteral("--fit"), QStringLiteral("30")});
        const QString change = ts.tr("orvex::JumperWords", "close row %1").arg(QLatin1Char('E'))
                               + ts.tr("orvex::JumperWords", ", ", "between changes")
                               + ts.tr("orvex::JumperWords", "open row %1").arg(QLatin1Char('C'));
        const QString move =
            ts.tr("orvex::JumperWords", "%1: %2", "moves").arg(QLatin1String("JP9"), change);
        QVERIFY2(fit.out.split(QLatin1Char('\n')).contains(move),
                 qPrintable(move + QLatin1String(" not in:\n") + fit.out));

        // An error, in the language.
        const Run wrong = runProgram(language, {QStringLiteral("--show"), QStringLiteral("99")});
        QCOMPARE(wrong.status, 2);
        QCOMPARE(wrong.err, QStringLiteral("orvex: ")
                                + ts.tr("orvex::CommandLine",
                                        "%1 %2: no processor has that number; the list runs "
                                        "from 1 to %3 (see --list)")
                                      .arg(QLatin1String("--show"), QLatin1String("99"))
                                      .arg(31)
                                + QLatin1Char('\n'));
    }

    // English first among the languages asked for: the program's own English, though a
    // translation for a later one is there.
    void englishFirst()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_GB:de"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        p.setProcessEnvironment(env);
        p.start(program(), {QStringLiteral("--show"), QStringLiteral("5")});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 boardpoints::writtenOut(boardpoints::kFirstEntry));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
