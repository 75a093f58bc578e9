// Boards as owners write them, in every language the program speaks: each line folded at the
// edge as the program folds it and read by the one reader, against the tests' own chart.

#include "reader.h"
#include "translations.h"

#include "boardpoints.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using namespace orvex;

Q_DECLARE_METATYPE(orvex::Problem)

namespace {

// A jumper's setting as the tests' chart writes it ("1-2", "closed", "B, C, E", "1 to 4"),
// in the describer's English.
QString chartWords(const QString& jumper, const QString& chart)
{
    if (chart == QLatin1String("open") || jumper == QLatin1String("JP2")
        || jumper == QLatin1String("JP3") || jumper == QLatin1String("JP10")
        || jumper == QLatin1String("JP5") || jumper == QLatin1String("JP6")
        || jumper == QLatin1String("JP7") || jumper == QLatin1String("JP8"))
        return chart;
    if (jumper == QLatin1String("JP9"))
        return (chart.contains(QLatin1Char(',')) ? QStringLiteral("rows %1 closed")
                                                 : QStringLiteral("row %1 closed"))
            .arg(chart);
    return QStringLiteral("pins %1 closed").arg(chart);
}

// What the chart gives setting `setting` for `jumper`, in its own notation.
QString chartOf(int setting, const QString& jumper)
{
    const boardpoints::ChartRow& c = boardpoints::kChart.at(std::size_t(setting - 1));
    const std::pair<const char*, const char*> byJumper[] = {
        {"JP1", c.jp1}, {"JP2", c.jp2}, {"JP3", c.jp3}, {"JP5", c.jp5},  {"JP6", c.jp6},
        {"JP7", c.jp7}, {"JP8", c.jp8}, {"JP9", c.jp9}, {"JP10", c.jp10}};
    for (const auto& [name, words] : byJumper)
        if (jumper == QLatin1String(name))
            return QString::fromLatin1(words);
    return {};
}

// Every entry of the list whose chart setting has all of `expected` ("JP6=1-2").
QList<int> entriesOfChart(const QStringList& expected)
{
    QList<int> entries;
    for (int e = 0; e < int(boardpoints::kEntrySetting.size()); ++e) {
        const int setting = boardpoints::kEntrySetting[std::size_t(e)];
        if (std::all_of(expected.begin(), expected.end(), [&](const QString& x) {
                const QStringList parts = x.split(QLatin1Char('='));
                return chartOf(setting, parts[0]) == parts[1];
            }))
            entries << e;
    }
    return entries;
}

// The program speaking `language` ("en": its own English) for as long as it lives.
std::unique_ptr<Translations> speak(const QString& language)
{
    auto t = std::make_unique<Translations>(QLocale(language));
    t->install();
    return t;
}

} // namespace

class TestTyped : public QObject
{
    Q_OBJECT

private slots:
    void phrasings_data();
    void phrasings();
    void refused_data();
    void refused();
    void folded_data();
    void folded();
};

// Each way of writing a board, in the language it is written in, reads as the chart's own
// words, and names the entries the chart gives those settings.
void TestTyped::phrasings_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected"); // jumper=chart words
    const auto add = [](const char* language, const char* typed, const QStringList& expected) {
        QTest::addRow("%s: %s", language, typed)
            << QString::fromLatin1(language) << QString::fromUtf8(typed) << expected;
    };
    // English, as forum posts and notes write it.
    add("en", "JP6 pins 1 and 2", {"JP6=1-2"});
    add("en", "JP6 1 and 2", {"JP6=1-2"});
    add("en", "JP6 jumper on 1-2", {"JP6=1-2"});
    add("en", "JP6 shorted 1-2", {"JP6=1-2"});
    add("en", "JP6 1&2", {"JP6=1-2"});
    add("en", "jp6=2-3", {"JP6=2-3"});
    add("en", "JP6 2\u20133", {"JP6=2-3"}); // an en dash, as word processors type it
    add("en", "JP6 set to 2-3", {"JP6=2-3"});
    add("en", "JP10 jumpered", {"JP10=closed"});
    add("en", "JP10 installed", {"JP10=closed"});
    add("en", "JP10 short", {"JP10=closed"});
    add("en", "JP10 is closed", {"JP10=closed"});
    add("en", "JP10 is open", {"JP10=open"});
    add("en", "JP10 no cap", {"JP10=open"});
    add("en", "JP10 not installed", {"JP10=open"});
    add("en", "JP9 B-C-E", {"JP9=B, C, E"});
    add("en", "JP9 rows B and C closed", {"JP9=B, C"});
    add("en", "JP9 b, c", {"JP9=B, C"});
    add("en", "JP1 pins 3-6", {"JP1=3 to 6"});
    add("en", "JP1 1 to 4", {"JP1=1 to 4"});
    add("en", "- JP6 2-3\n* JP7 1-2\n1. JP8 2-3\n2) JP5 1-2\n# from the manual\n\nJP10 open",
        {"JP6=2-3", "JP7=1-2", "JP8=2-3", "JP5=1-2", "JP10=open"});
    add("en", "JP7 2-3 JP8 1-2", {"JP7=2-3", "JP8=1-2"});
    add("en", "JP7 2-3, JP8 1-2; JP5 2-3", {"JP7=2-3", "JP8=1-2", "JP5=2-3"});
    add("en", "JP3 closed  # CPU voltage", {"JP3=closed"});
    add("en", "\xEF\xBB\xBFJP5 2-3", {"JP5=2-3"}); // a byte-order mark
    add("en", "\xEF\xBC\xAA\xEF\xBC\xB0\xEF\xBC\x95 \xEF\xBC\x92-\xEF\xBC\x93", {"JP5=2-3"});
    // The translations' own words and their forms; English is read beside them.
    add("de", "JP1 Pins 3-6 geschlossen", {"JP1=3 to 6"});
    add("de", "JP9 Reihen B und C geschlossen", {"JP9=B, C"});
    add("de", "JP10 offen", {"JP10=open"});
    add("de", "JP6 Pins 1 und 2", {"JP6=1-2"});
    add("de", "JP10 closed", {"JP10=closed"});
    add("fr", "JP10 fermée", {"JP10=closed"});
    add("fr", "JP10 ferme", {"JP10=closed"});
    add("fr", "JP10 FERMÉ", {"JP10=closed"});
    add("fr", "JP1 broches 1 à 4 fermées", {"JP1=1 to 4"});
    add("fr", "JP6 broches 1 et 2", {"JP6=1-2"});
    add("es", "JP10 cerrada", {"JP10=closed"});
    add("es", "JP6 pines 1 y 2", {"JP6=1-2"});
    add("fr", "JP6 cavalier sur les broches 1 et 2", {"JP6=1-2"});
    add("fr", "JP10 n’est pas fermé", {"JP10=open"});
    add("es", "JP9 filas A, B", {"JP9=A, B"});
    add("es", "JP9 filas a, b", {"JP9=A, B"}); // "a" before a comma can only be row A
    add("it", "JP10 chiusa", {"JP10=closed"});
    add("it", "JP9 file B e C chiuse", {"JP9=B, C"});
    add("it", "JP1 pin da 1 a 4 chiusi", {"JP1=1 to 4"});
    add("it", "JP1 dal pin 1 al pin 4", {"JP1=1 to 4"});
    add("it", "JP10 è chiuso", {"JP10=closed"});
    add("pl", "JP10 założona", {"JP10=closed"});
    add("pl", "JP10 zwarty", {"JP10=closed"});
    add("pl", "JP10 rozwarta", {"JP10=open"});
    add("pl", "JP9 rzędy B i C zwarte", {"JP9=B, C"});
    add("ru", "JP10 замкнут", {"JP10=closed"});
    add("ru", "JP10 РАЗОМКНУТА", {"JP10=open"});
    add("ru", "JP6 контакты 1 и 2", {"JP6=1-2"});
    add("ja", "ＪＰ１０　ショート", {"JP10=closed"});
    add("ja", "JP10ｵｰﾌﾟﾝ", {"JP10=open"});
    add("ja", "JP6 ピン1と2", {"JP6=1-2"});
    add("ja", "JP9 列 B、C ショート", {"JP9=B, C"});
    add("ja", "JP10 ショート。", {"JP10=closed"});
}

void TestTyped::phrasings()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    const auto spoken = speak(language);
    const Lexicon lexicon = ReaderLexicon();
    BoardReading read;
    for (const QString& line : typed.split(QLatin1Char('\n'))) {
        const ReadLine r = ReadJumperLine(FoldedForReading(line), lexicon);
        QVERIFY2(r.outcome == ReadLine::Outcome::Setting || r.outcome == ReadLine::Outcome::Blank,
                 qPrintable(line + QStringLiteral(": ") + QString::fromStdString(r.blamed)));
        for (const JumperSetting& s : r.settings)
            read[s.jumper] = s.caps;
    }
    int jumpersRead = 0;
    for (Jumper j : AllJumpers)
        jumpersRead += read[j].has_value();
    QCOMPARE(jumpersRead, int(expected.size()));
    for (const QString& x : expected) {
        const QStringList parts = x.split(QLatin1Char('='));
        const Jumper j = *JumperNamed(parts[0].toStdString());
        QCOMPARE(QString::fromStdString(CapsInWords(j, read[j])), chartWords(parts[0], parts[1]));
    }
    QList<int> matches;
    for (std::size_t e : Identify(read).matches)
        matches << int(e);
    QCOMPARE(matches, entriesOfChart(expected));
}

// A line that could mean two things, or names a place no cap sits on, is never guessed: it is
// refused, and the part to blame named.
void TestTyped::refused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("blamed");
    const auto add = [](const char* language, const char* line, Problem p, const char* blamed) {
        QTest::addRow("%s: %s", language, line)
            << QString::fromLatin1(language) << QString::fromUtf8(line) << p
            << QString::fromUtf8(blamed);
    };
    add("en", "JP6 1-2 2-3", Problem::TwoMeanings, "2-3");
    add("en", "JP6 1-2 or 2-3", Problem::TwoMeanings, "or");
    add("en", "JP10 closed open", Problem::TwoMeanings, "open");
    add("en", "JP10 not open", Problem::TwoMeanings, "open");
    add("en", "JP6 1-2 open", Problem::TwoMeanings, "open");
    add("en", "JP6 1/2", Problem::TwoMeanings, "/");
    add("en", "JP9 B-E", Problem::TwoMeanings, "B-E");
    add("en", "JP7 2-4", Problem::NoPlace, "2-4");
    add("en", "JP6 1-3", Problem::NoPlace, "1-3");
    add("en", "JP9 rows B, G closed", Problem::NoPlace, "G");
    add("en", "JP9 rows B, F closed", Problem::NoPlace, "F");
    add("en", "JP9 1-2", Problem::NoPlace, "1");
    add("en", "JP1 pins 2 to 5", Problem::NoPlace, "2 to 5");
    add("en", "JP1 pins 4 to 1", Problem::NoPlace, "4 to 1");
    add("en", "JP6 maybe 1-2", Problem::UnknownWord, "maybe");
    add("en", "JP6 (1-2)", Problem::UnknownWord, "(");
    add("en", "JP6 closed", Problem::NoState, "closed");
    add("en", "JP9", Problem::NoState, "");
    add("en", "JP7 2-3 JP8 4-5", Problem::NoPlace, "4-5"); // the second jumper to blame
    // "a" is Spanish for "to": lower case beside rows in lower case, it could be either.
    add("es", "JP9 filas a b", Problem::TwoMeanings, "A");
    add("de", "JP10 geschlossen offen", Problem::TwoMeanings, "offen");
    add("fr", "JP6 1-2 ou 2-3", Problem::TwoMeanings, "ou");
    // "è" is Italian for "is", not the row E: which rows, then?
    add("it", "JP9 è chiuso", Problem::NoState, "chiuso");
}

void TestTyped::refused()
{
    QFETCH(QString, language);
    QFETCH(QString, line);
    QFETCH(Problem, problem);
    QFETCH(QString, blamed);
    const auto spoken = speak(language);
    const ReadLine r = ReadJumperLine(FoldedForReading(line), ReaderLexicon());
    QCOMPARE(r.outcome, ReadLine::Outcome::BadWords);
    QCOMPARE(r.problem, problem);
    QCOMPARE(QString::fromStdString(r.blamed), blamed);
}

// Text folded once at the edge: compatibility form, case beyond ASCII, accents on Latin
// letters, dashes, and words of different scripts apart; ASCII keeps the case typed.
void TestTyped::folded_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folded");
    QTest::newRow("full-width letters, digits, space")
        << QStringLiteral("ＪＰ１０　ショート") << QStringLiteral("JP10 ショート");
    QTest::newRow("half-width kana") << QStringLiteral("ｵｰﾌﾟﾝ") << QStringLiteral("オープン");
    QTest::newRow("accents dropped, case folded beyond ASCII")
        << QStringLiteral("FERMÉE Fermée") << QStringLiteral("FERMEE Fermee");
    QTest::newRow("Cyrillic folded, its letters kept")
        << QStringLiteral("ЗАМКНУТЫЙ") << QStringLiteral("замкнутый");
    QTest::newRow("dashes") << QStringLiteral("1\u20132 1\u20142 1\u22122 1\uFF0D2")
                            << QStringLiteral("1-2 1-2 1-2 1-2");
    QTest::newRow("byte-order mark and zero-width space")
        << QStringLiteral("\uFEFFJP6\u200B 2-3") << QStringLiteral("JP6 2-3");
    QTest::newRow("scripts apart")
        << QStringLiteral("ピンをショート") << QStringLiteral("ピン を ショート");
    QTest::newRow("Japanese wave dash and commas")
        << QStringLiteral("1〜4 B、C・E") << QStringLiteral("1~4 B,C,E");
}

void TestTyped::folded()
{
    QFETCH(QString, typed);
    QFETCH(QString, folded);
    QCOMPARE(QString::fromStdString(FoldedForReading(typed)), folded);
}

QTEST_GUILESS_MAIN(TestTyped)
#include "tst_typed.moc"
