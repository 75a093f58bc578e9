// One set of words for the jumpers: what a screen reader hears for each jumper of the board,
// what Ctrl+C puts on the clipboard and what `orvex --show` prints, compared for every
// processor of the list, and against the chart where the tests have it written out.

#include "boardpoints.h"
#include "shownwindow.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

// The jumper lines of a setting in words ("JP9   rows B, C, E closed") as {JP9: words}.
QMap<QString, QString> byJumper(const QString& words)
{
    QMap<QString, QString> jumpers;
    const QStringList lines = words.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) // the first line is the processor's name
        jumpers.insert(line.section(QLatin1Char(' '), 0, 0),
                       line.section(QLatin1Char(' '), 1).trimmed());
    return jumpers;
}

QString shownByProgram(int entry)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("ORVEX_PROGRAM"),
            {QStringLiteral("--show"), QString::number(entry + 1)});
    if (!p.waitForFinished(15000) || p.exitCode() != 0)
        return QStringLiteral("(--show %1 failed: %2)")
            .arg(entry + 1)
            .arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace

class TestWords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void agree_data();
    void agree();

private:
    std::unique_ptr<ShownWindow> m_shown;
};

void TestWords::initTestCase()
{
    m_shown = std::make_unique<ShownWindow>();
    m_shown->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_shown->window.get()));
}

void TestWords::cleanupTestCase()
{
    m_shown.reset();
}

void TestWords::agree_data()
{
    QTest::addColumn<int>("entry");
    for (int e = 0; e < int(boardpoints::kEntrySetting.size()); ++e)
        QTest::addRow("entry %d, setting %d", e, boardpoints::kEntrySetting[std::size_t(e)]) << e;
}

void TestWords::agree()
{
    QFETCH(int, entry);
    ShownWindow& s = *m_shown;
    s.list()->setCurrentIndex(entry);

    const QString show = shownByProgram(entry);
    QCOMPARE(show.section(QLatin1Char('\n'), 0, 0), s.list()->itemText(entry).trimmed());
    const QString written = boardpoints::writtenOut(entry);
    if (!written.isEmpty())
        QCOMPARE(show, written);

    // Ctrl+C, as a user copies the processor on screen.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(s.window.get(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), show);

    // Each jumper as a screen reader reads it: its name, and its caps as the description.
    const QMap<QString, QString> shown = byJumper(show);
    QCOMPARE(shown.size(), 11);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(s.board());
    QVERIFY(board);
    QMap<QString, QString> heard;
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* child = board->child(i);
        QVERIFY(child);
        // The red captions "JP4" and "JP10" share their jumper's name: text, not a jumper.
        const QString name = child->text(QAccessible::Name);
        if (child->role() != QAccessible::StaticText && shown.contains(name))
            heard.insert(name, child->text(QAccessible::Description));
    }
    QCOMPARE(heard, shown);
}

QTEST_MAIN(TestWords)
#include "tst_words.moc"
