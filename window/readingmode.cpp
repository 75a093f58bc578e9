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
#include <QUndoStack>

#include <algorithm>

namespace orvex {
namespace {

// The answer lies over the board's left part below JP4, where the slots, the BIOS and the legend
// are, and the moves over the lower band right of it, below every jumper and its caption:
// what reading needs no more.
constexpr int kAnswerLeft = 60, kAnswerTop = 3900, kAnswerWidth = 4290, kAnswerHeight = 2940;
constexpr int kMovesLeft = 4380, kMovesTop = 5100, kMovesWidth = 3510, kMovesHeight = 1740;

// The outline round a jumper to move: dark blue, 0xBBGGRR, which stands out at better than
// 3:1 against the board's pale ground and its grey and white pins, under any colour scheme.
constexpr std::uint32_t kMoveMark = 0xA00000;

// One change of the caps read, as the undo stack keeps it.
class CapsChange : public QUndoCommand
{
public:
    CapsChange(ReadingMode* mode, BoardReading before, BoardReading after, const QString& what)
        : QUndoCommand(what)
        , m_mode(mode)
        , m_before(before)
        , m_after(after)
    {}
    void undo() override { m_mode->setReading(m_before); }
    void redo() override { m_mode->setReading(m_after); }

private:
    ReadingMode* m_mode;
    BoardReading m_before;
    BoardReading m_after;
};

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
    // Its caps in its name: what a screen reader says first, and again at each change.
    setAccessibleName(QStringLiteral("%1: %2").arg(
        toQString(JumperName(m_jumper)), inWords(CapsInWords(m_jumper, caps, JumperWords()))));
}

void JumperControl::setMarked(bool marked)
{
    if (marked != m_marked) {
        m_marked = marked;
        update();
    }
}

void JumperControl::setDiffers(bool differs)
{
    if (differs != m_differs) {
        m_differs = differs;
        update();
    }
}

void JumperControl::paintEvent(QPaintEvent*)
{
    // The keyboard focus and the jumpers to move or that differ show: the drawing beneath
    // shows the caps.
    if (!hasFocus() && !m_marked && !m_differs)
        return;
    QPainter painter(this);
    if (m_marked || m_differs) {
        painter.setPen(QPen(fromBgr(kMoveMark), 2, m_marked ? Qt::SolidLine : Qt::DashLine));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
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
    , m_movesPanel(new QFrame(parent))
    , m_heading(new QLabel(this))
    , m_answer(new QListWidget(this))
    , m_count(new QLabel(this))
    , m_warnings(new QLabel(this))
    , m_movesHeading(new QLabel(m_movesPanel))
    , m_moves(new QListWidget(m_movesPanel))
    //: A button beside the answer; its access key (&) apart from Done's.
    , m_show(new QPushButton(tr("Show in &List"), m_movesPanel))
    //: Leaves the reading of a board, back to the list's choice.
    , m_done(new QPushButton(tr("&Done"), m_movesPanel))
{
    setObjectName(QStringLiteral("reading"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    m_movesPanel->setObjectName(QStringLiteral("readingMovesPanel"));
    m_movesPanel->setFrameShape(QFrame::StyledPanel);
    m_movesPanel->setAutoFillBackground(true);
    //: The panel of the moves to the processor being fitted, for a screen reader.
    m_movesPanel->setAccessibleName(tr("Moves"));
    setAccessibleName(tr("Your board"));
    setAccessibleDescription(tr("Click the pins on the board as the caps sit on yours: the "
                                "processors a board set that way is for."));
    m_heading->setObjectName(QStringLiteral("readingHeading"));
    m_heading->setTextFormat(Qt::PlainText);
    m_answer->setObjectName(QStringLiteral("readingAnswer"));
    m_answer->setAccessibleName(tr("Processors"));
    // Every name whole: wrapped where it is long, never cut or scrolled sideways.
    m_heading->setWordWrap(true);
    for (QListWidget* list : {m_answer, m_moves}) {
        list->setWordWrap(true);
        list->setTextElideMode(Qt::ElideNone);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        list->setResizeMode(QListView::Adjust);
        // The headings above take the lines they need; the lists scroll in what is left.
        list->setMinimumHeight(list->fontMetrics().lineSpacing() * 2);
        list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    }
    m_heading->setBuddy(m_answer);
    m_count->setObjectName(QStringLiteral("readingCount"));
    m_count->setTextFormat(Qt::PlainText);
    m_count->setWordWrap(true);
    m_count->hide();
    m_warnings->setObjectName(QStringLiteral("readingWarnings"));
    m_warnings->setTextFormat(Qt::PlainText);
    m_warnings->setWordWrap(true);
    m_warnings->hide();
    m_movesHeading->setObjectName(QStringLiteral("readingMovesHeading"));
    m_movesHeading->setTextFormat(Qt::PlainText);
    m_movesHeading->setWordWrap(true);
    m_movesHeading->setBuddy(m_moves);
    m_moves->setObjectName(QStringLiteral("readingMoves"));
    m_moves->setAccessibleName(tr("Moves"));
    m_moves->setSelectionMode(QAbstractItemView::NoSelection);
    m_moves->setFocusPolicy(Qt::NoFocus);
    m_show->setObjectName(QStringLiteral("readingShow"));
    m_show->setToolTip(tr("Show this processor in the list, as a choice"));
    m_done->setObjectName(QStringLiteral("readingDone"));
    m_done->setToolTip(tr("Back to the processor chosen in the list (Esc)"));
    for (QPushButton* button : {m_show, m_done})
        button->setAutoDefault(true);

    auto* answer = new QVBoxLayout(this);
    answer->setContentsMargins(4, 2, 4, 3);
    answer->setSpacing(1);
    answer->addWidget(m_heading);
    answer->addWidget(m_answer, 1);
    answer->addWidget(m_count);
    answer->addWidget(m_warnings);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addStretch(1);
    buttons->addWidget(m_show);
    buttons->addWidget(m_done);
    auto* moves = new QVBoxLayout(m_movesPanel);
    moves->setContentsMargins(4, 2, 4, 3);
    moves->setSpacing(1);
    moves->addWidget(m_movesHeading);
    moves->addWidget(m_moves, 1);
    moves->addLayout(buttons);

    connect(m_show, &QPushButton::clicked, this, &ReadingPanel::showCurrent);
    connect(m_answer, &QListWidget::itemActivated, this, &ReadingPanel::showCurrent);
    connect(m_answer, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        const int entry = item ? item->data(kEntryRole).toInt() : -1;
        m_show->setEnabled(entry >= 0);
        emit entryChosen(entry);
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

    const Vocabulary words = JumperWords();
    // JP4 or JP11 out of place: a warning apart, for no processor moves them.
    QStringList warnings;
    for (const Difference& d : answer.fixedDifferences)
        warnings << inWords(FixedDifferenceInWords(d, words));
    m_warnings->setText(warnings.join(QLatin1Char('\n')));
    m_warnings->setVisible(!warnings.isEmpty());

    // Each processor by its whole name, what differs beneath it.
    m_answer->setCurrentItem(nullptr);
    m_answer->clear();
    // The first row is the chosen one, highlighted; it becomes current only with the keyboard's
    // focus, so that a screen reader is not sent into the list while the focus is on a jumper.
    const auto addEntry = [this](std::size_t entry, const QString& text) {
        auto* row = new QListWidgetItem(text, m_answer);
        row->setData(kEntryRole, int(entry));
        row->setSelected(m_answer->count() == 1);
    };
    for (std::size_t entry : answer.matches)
        addEntry(entry, nameOf(entry));
    for (const Candidate& c : answer.nearest) {
        QStringList lines{nameOf(c.entry)};
        for (const Difference& d : c.differences)
            lines << QStringLiteral("  ") + inWords(DifferenceInWords(d, words));
        addEntry(c.entry, lines.join(QLatin1Char('\n')));
    }
    // More than the panel shows whole: how many, the list scrolls to them all.
    const int count = m_answer->count();
    //: Beneath the answer when it names more processors than it can show at once.
    m_count->setText(tr("%n processors in all: scroll the list for every one", nullptr, count));
    m_count->setVisible(count > 2);
    const int first = count > 0 ? m_answer->item(0)->data(kEntryRole).toInt() : -1;
    m_show->setEnabled(first >= 0);
    emit entryChosen(first);
}

void ReadingPanel::showMoves(const BoardReading& r, std::size_t fitted)
{
    const Vocabulary words = JumperWords();
    const QString name = nameOf(fitted);
    const std::vector<Move> moves = MovesTo(r, fitted);
    m_moves->clear();
    if (moves.empty()) {
        m_movesHeading->setText(
            inWords(FillPattern(words[Phrase::NothingToMove], {name.toStdString()})));
        return;
    }
    m_movesHeading->setText(inWords(FillPattern(words[Phrase::MovesFor], {name.toStdString()})));
    for (const Move& m : moves)
        new QListWidgetItem(inWords(MoveInWords(m, words)), m_moves);
}

void ReadingPanel::setVisible(bool visible)
{
    QFrame::setVisible(visible);
    m_movesPanel->setVisible(visible);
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

QString ReadingPanel::warnings() const
{
    return m_warnings->text();
}

QString ReadingPanel::movesHeading() const
{
    return m_movesHeading->text();
}

QStringList ReadingPanel::moves() const
{
    QStringList out;
    for (int i = 0; i < m_moves->count(); ++i)
        out << m_moves->item(i)->text();
    return out;
}

QString ReadingPanel::summary() const
{
    const QListWidgetItem* first = m_answer->count() > 0 ? m_answer->item(0) : nullptr;
    return first ? m_heading->text() + QLatin1Char(' ')
                       + first->text().section(QLatin1Char('\n'), 0, 0)
                 : m_heading->text();
}

void ReadingPanel::showCurrent()
{
    const QListWidgetItem* row =
        m_answer->currentItem() ? m_answer->currentItem() : m_answer->item(0);
    if (row && row->data(kEntryRole).toInt() >= 0)
        emit showEntry(row->data(kEntryRole).toInt());
}

// ---- The mode ---------------------------------------------------------------------------

ReadingMode::ReadingMode(QWidget* window, BoardView* view)
    : QObject(window)
    , m_window(window)
    , m_view(view)
    , m_undo(new QUndoStack(this))
{
}

void ReadingMode::build()
{
    // Made at the first reading: most runs never read a board, and the panel's widgets and
    // the jumpers' controls cost the window's first frame about a million instructions.
    if (m_panel)
        return;
    QWidget* window = m_window;
    BoardView* view = m_view;
    m_panel = new ReadingPanel(window);
    const QPoint board = view->geometry().topLeft();
    for (Jumper j : AllJumpers) {
        auto* control = new JumperControl(j, window);
        control->setGeometry(
            view->jumperBox(j).toAlignedRect().adjusted(-2, -2, 2, 2).translated(board));
        control->hide();
        connect(control, &QAbstractButton::clicked, this, [this, j] {
            // The next state in the order of every state the jumper can be in.
            const std::vector<Caps> all = AllCaps(j);
            const Caps now = m_reading[j].value_or(kBare);
            const auto at = std::find(all.begin(), all.end(), now);
            BoardReading next = m_reading;
            next[j] = at == all.end() || at + 1 == all.end() ? all.front() : *(at + 1);
            change(next, toQString(JumperName(j)));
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
    m_panel->setGeometry(twipsBox(kAnswerLeft, kAnswerTop, kAnswerWidth, kAnswerHeight));
    m_panel->movesPanel()->setGeometry(twipsBox(kMovesLeft, kMovesTop, kMovesWidth, kMovesHeight));
    m_panel->hide();
    connect(m_panel, &ReadingPanel::showEntry, this, &ReadingMode::leave);
    connect(m_panel, &ReadingPanel::done, this, [this] { leave(-1); });
    // The jumpers in which the answer's chosen processor differs from the board, outlined.
    connect(m_panel, &ReadingPanel::entryChosen, this, [this](int entry) {
        const BoardReading want = entry >= 0 ? ReadingOfEntry(std::size_t(entry)) : m_reading;
        for (JumperControl* control : m_controls) {
            const Jumper j = control->jumper();
            control->setDiffers(!IsFixed(j) && m_reading[j] != want[j]);
        }
    });
}

void ReadingMode::start(const BoardReading& start, bool focusJumpers)
{
    build();
    m_active = true;
    for (JumperControl* control : m_controls)
        control->show();
    m_panel->show();
    m_undo->clear();
    setReading(start);
    BoardAccessible::readingChanged(m_view);
    if (focusJumpers)
        m_controls.front()->setFocus(Qt::OtherFocusReason);
}

void ReadingMode::click(std::string_view mark)
{
    if (m_active)
        if (const PinMark* pin = FindPinMark(mark))
            change(ClickMark(m_reading, *pin), toQString(JumperName(pin->jumper)));
}

void ReadingMode::change(const BoardReading& next, const QString& what)
{
    if (m_active && next != m_reading)
        m_undo->push(new CapsChange(this, m_reading, next, what));
}

void ReadingMode::setFitted(int entry)
{
    m_fitted = entry >= 0 && std::size_t(entry) < kCpuCount ? std::optional(std::size_t(entry))
                                                            : std::nullopt;
    if (m_active)
        showMoves();
}

void ReadingMode::showMoves()
{
    std::vector<Move> moves;
    if (m_fitted) {
        m_panel->showMoves(m_reading, *m_fitted);
        moves = MovesTo(m_reading, *m_fitted);
    }
    for (JumperControl* control : m_controls)
        control->setMarked(std::any_of(moves.begin(), moves.end(), [&](const Move& m) {
            return m.jumper == control->jumper();
        }));
}

void ReadingMode::stop()
{
    if (!m_active)
        return;
    m_active = false;
    m_undo->clear();
    m_view->setState(m_reading, false); // the caller shows the list's choice next
    BoardAccessible::readingChanged(m_view);
    m_panel->hide();
    for (JumperControl* control : m_controls) {
        control->setMarked(false);
        control->setDiffers(false);
        control->hide();
    }
    // JP4 and JP11 as the drawing always has them; the caller draws the list's choice.
    BoardReading fixed;
    for (Jumper j : AllJumpers)
        if (IsFixed(j))
            fixed[j] = FixedCaps(j);
    const MarkStates marks = MarksOf(fixed);
    for (std::size_t i = kPinCount; i < AllPinMarks.size(); ++i)
        m_view->paintPin(AllPinMarks[i].name,
                         marks[i] == PinState::Closed ? kClosedColour : kOpenColour);
}

void ReadingMode::setReading(const BoardReading& reading)
{
    m_reading = reading;
    m_view->setState(reading, true);
    const MarkStates marks = MarksOf(reading);
    for (std::size_t i = 0; i < AllPinMarks.size(); ++i)
        m_view->paintPin(AllPinMarks[i].name,
                         marks[i] == PinState::Closed ? kClosedColour : kOpenColour);
    for (JumperControl* control : m_controls)
        control->showCaps(reading[control->jumper()].value_or(kBare));
    m_panel->showAnswer(Identify(reading));
    showMoves();
    // The answer, for a screen reader, on every jumper: the focus stays on the one changed.
    const QString answer = m_panel->summary();
    for (JumperControl* control : m_controls)
        control->setAccessibleDescription(answer);
    BoardAccessible::jumpersChanged(m_view);
}

void ReadingMode::leave(int entry)
{
    stop();
    emit finished(entry);
}

} // namespace orvex
