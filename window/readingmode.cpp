#include "readingmode.h"

#include "boardaccessible.h"
#include "boardview.h"
#include "catalogue.h"
#include "translations.h"
#include "units.h"
#include "words.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace orvex {
namespace {

// The answer lies over the board's lower band, beside the legend: where the maker's name is
// printed, below every jumper and connector.
constexpr int kPanelLeft = 1560, kPanelTop = 5835, kPanelWidth = 6330, kPanelHeight = 1005;

// The role of an answer row that names a list entry.
constexpr int kEntryRole = Qt::UserRole;

QString inWords(const std::string& words)
{
    return QString::fromStdString(words);
}

QString nameOf(std::size_t entry)
{
    return toQString(ProcessorName(CpuCatalogue.at(entry).text));
}

} // namespace

// ---- One jumper -------------------------------------------------------------------------

JumperControl::JumperControl(Jumper jumper, QWidget* parent)
    : QAbstractButton(parent)
    , m_jumper(jumper)
{
    const QString name = toQString(JumperName(jumper));
    setObjectName(name);
    setText(name);
    setAccessibleName(name);
    setWhatsThis(tr("Space: the next place for the caps. A pin's number (a row's letter on "
                    "JP9): a click on that pin."));
    setFocusPolicy(Qt::StrongFocus);
    // The drawing beneath takes the mouse: a click lands on the pin under the pointer.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void JumperControl::showCaps(Caps caps)
{
    setAccessibleDescription(inWords(CapsInWords(m_jumper, caps, JumperWords())));
}

void JumperControl::paintEvent(QPaintEvent*)
{
    // Only the keyboard focus shows: the drawing beneath shows the caps.
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void JumperControl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        emit step(-1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        emit step(1);
        return;
    default:
        break;
    }
    // A pin by its name: "3" on JP7, "c" for row C of JP9.
    const QString typed = event->text().toUpper();
    if (typed.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool rows = KindOf(m_jumper) == JumperKind::Rows;
        for (const PinMark& mark : AllPinMarks) {
            if (mark.jumper != m_jumper)
                continue;
            const QString pin = QString::fromStdString(PinName(mark));
            if (rows ? pin == typed + QLatin1Char('1') : pin == typed) {
                emit pinTyped(toQString(mark.name));
                return;
            }
        }
    }
    QAbstractButton::keyPressEvent(event);
}

// ---- The answer -------------------------------------------------------------------------

ReadingPanel::ReadingPanel(QWidget* parent)
    : QFrame(parent)
    , m_heading(new QLabel(this))
    , m_answer(new QListWidget(this))
    //: A button beside the answer; its access key (&) apart from Done's.
    , m_show(new QPushButton(tr("Show in &List"), this))
    //: Leaves the reading of a board, back to the list's choice.
    , m_done(new QPushButton(tr("&Done"), this))
{
    setObjectName(QStringLiteral("reading"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setAccessibleName(tr("Your board"));
    setAccessibleDescription(tr("Click the pins on the board as the caps sit on yours: the "
                                "processors a board set that way is for."));
    m_heading->setObjectName(QStringLiteral("readingHeading"));
    m_heading->setTextFormat(Qt::PlainText);
    m_answer->setObjectName(QStringLiteral("readingAnswer"));
    m_answer->setAccessibleName(tr("Processors"));
    m_answer->setWordWrap(false);
    m_answer->setTextElideMode(Qt::ElideNone);
    m_answer->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_heading->setBuddy(m_answer);
    m_show->setObjectName(QStringLiteral("readingShow"));
    m_show->setToolTip(tr("Show this processor in the list, as a choice"));
    m_done->setObjectName(QStringLiteral("readingDone"));
    m_done->setToolTip(tr("Back to the processor chosen in the list (Esc)"));
    for (QPushButton* button : {m_show, m_done})
        button->setAutoDefault(true);

    auto* answer = new QVBoxLayout;
    answer->setSpacing(1);
    answer->addWidget(m_heading);
    answer->addWidget(m_answer, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(m_show);
    buttons->addWidget(m_done);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 3);
    layout->setSpacing(4);
    layout->addLayout(answer, 1);
    layout->addLayout(buttons);

    connect(m_show, &QPushButton::clicked, this, &ReadingPanel::showCurrent);
    connect(m_answer, &QListWidget::itemActivated, this, &ReadingPanel::showCurrent);
    connect(m_answer, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        m_show->setEnabled(item && item->data(kEntryRole).toInt() >= 0);
    });
    connect(m_done, &QPushButton::clicked, this, &ReadingPanel::done);
}

void ReadingPanel::showAnswer(const Identification& answer)
{
    if (!answer.matches.empty()) {
        m_heading->setText(answer.matches.size() == 1 ? tr("This board is set for:")
                                                      : tr("This board is set for either:"));
    } else if (!answer.nearest.empty()) {
        const std::size_t apart = answer.nearest.front().differences.size();
        m_heading->setText(apart == 1 ? tr("Set for no processor in the chart. Nearest, one "
                                           "jumper apart:")
                                      : tr("Set for no processor in the chart. Nearest, %n "
                                           "jumpers apart:",
                                           nullptr, int(apart)));
    } else {
        m_heading->setText(tr("Set for no processor in the chart."));
    }

    m_answer->clear();
    const Vocabulary words = JumperWords();
    // JP4 or JP11 out of place first: no processor moves them, and JP4 on 2-3 clears the CMOS.
    for (const Difference& d : answer.fixedDifferences) {
        auto* row = new QListWidgetItem(inWords(FixedDifferenceInWords(d, words)), m_answer);
        row->setData(kEntryRole, -1);
        row->setFlags(Qt::ItemIsEnabled);
    }
    const auto addEntry = [this](std::size_t entry, const QString& text) {
        auto* row = new QListWidgetItem(text, m_answer);
        row->setData(kEntryRole, int(entry));
        row->setToolTip(text);
        if (!m_answer->currentItem())
            m_answer->setCurrentItem(row);
    };
    for (std::size_t entry : answer.matches)
        addEntry(entry, nameOf(entry));
    for (const Candidate& c : answer.nearest) {
        QStringList lines;
        for (const Difference& d : c.differences)
            lines << inWords(DifferenceInWords(d, c.entry, words));
        addEntry(c.entry, lines.join(QLatin1Char('\n')));
    }
    m_show->setEnabled(m_answer->currentItem() != nullptr);
}

QString ReadingPanel::heading() const
{
    return m_heading->text();
}

QStringList ReadingPanel::rows() const
{
    QStringList out;
    for (int i = 0; i < m_answer->count(); ++i)
        out << m_answer->item(i)->text();
    return out;
}

void ReadingPanel::showCurrent()
{
    const QListWidgetItem* row = m_answer->currentItem();
    if (row && row->data(kEntryRole).toInt() >= 0)
        emit showEntry(row->data(kEntryRole).toInt());
}

// ---- The mode ---------------------------------------------------------------------------

ReadingMode::ReadingMode(QWidget* window, BoardView* view)
    : QObject(window)
    , m_window(window)
    , m_view(view)
    , m_panel(new ReadingPanel(window))
    , m_escape(new QShortcut(QKeySequence::Cancel, window))
{
    const QPoint board = view->geometry().topLeft();
    for (Jumper j : AllJumpers) {
        auto* control = new JumperControl(j, window);
        control->setGeometry(view->jumperBox(j)
                                 .toAlignedRect()
                                 .adjusted(-2, -2, 2, 2)
                                 .translated(board));
        control->hide();
        connect(control, &QAbstractButton::clicked, this, [this, j] {
            // The next state in the order of every state the jumper can be in.
            const std::vector<Caps> all = AllCaps(j);
            const Caps now = m_reading[j].value_or(kBare);
            const auto at = std::find(all.begin(), all.end(), now);
            BoardReading next = m_reading;
            next[j] = at == all.end() || at + 1 == all.end() ? all.front() : *(at + 1);
            setReading(next);
        });
        connect(control, &JumperControl::pinTyped, this,
                [this](const QString& mark) { click(mark.toLatin1().toStdString()); });
        connect(control, &JumperControl::step, this, [this, control](int by) {
            const auto at = std::find(m_controls.begin(), m_controls.end(), control);
            const auto count = std::ptrdiff_t(m_controls.size());
            const std::ptrdiff_t next = ((at - m_controls.begin()) + by + count) % count;
            m_controls[std::size_t(next)]->setFocus(Qt::TabFocusReason);
        });
        m_controls.push_back(control);
    }
    m_panel->setGeometry(twipsBox(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight));
    m_panel->hide();
    connect(m_panel, &ReadingPanel::showEntry, this, &ReadingMode::leave);
    connect(m_panel, &ReadingPanel::done, this, [this] { leave(-1); });
    // While reading, Esc leaves the reading, not the program.
    m_escape->setEnabled(false);
    connect(m_escape, &QShortcut::activated, this, [this] { leave(-1); });
}

void ReadingMode::start(const BoardReading& start, bool focusJumpers)
{
    m_active = true;
    for (JumperControl* control : m_controls)
        control->show();
    m_panel->show();
    m_escape->setEnabled(true);
    setReading(start);
    if (focusJumpers)
        m_controls.front()->setFocus(Qt::OtherFocusReason);
}

void ReadingMode::click(std::string_view mark)
{
    if (m_active)
        if (const PinMark* pin = FindPinMark(mark))
            setReading(ClickMark(m_reading, *pin));
}

void ReadingMode::stop()
{
    if (!m_active)
        return;
    m_active = false;
    m_escape->setEnabled(false);
    m_panel->hide();
    for (JumperControl* control : m_controls)
        control->hide();
    // JP4 and JP11 as the drawing always has them; the caller draws the list's choice.
    BoardReading fixed;
    for (Jumper j : AllJumpers)
        if (IsFixed(j))
            fixed[j] = FixedCaps(j);
    const MarkStates marks = MarksOf(fixed);
    for (std::size_t i = kPinCount; i < AllPinMarks.size(); ++i)
        m_view->showPin(AllPinMarks[i].name, marks[i]);
}

void ReadingMode::setReading(const BoardReading& reading)
{
    m_reading = reading;
    const MarkStates marks = MarksOf(reading);
    for (std::size_t i = 0; i < AllPinMarks.size(); ++i)
        m_view->showPin(AllPinMarks[i].name, marks[i]);
    for (JumperControl* control : m_controls)
        control->showCaps(reading[control->jumper()].value_or(kBare));
    m_panel->showAnswer(Identify(reading));
    BoardAccessible::jumpersChanged(m_view);
}

void ReadingMode::leave(int entry)
{
    stop();
    emit finished(entry);
}

} // namespace orvex
