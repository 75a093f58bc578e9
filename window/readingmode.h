#pragma once

// Reading a board: the caps set on the drawing as they sit on the user's own board, jumper by
// jumper (a click on a pin does what the hand does; the keyboard and a screen reader reach
// each jumper as a control of its own), with the answer beneath: the processors a board set
// that way is for, or the nearest and what differs, and the moves that set it for the
// processor being fitted, the list's choice. Every change can be undone.

#include "reading.h"

#include <QAbstractButton>
#include <QFrame>

#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QUndoStack;

namespace orvex {

class BoardView;

/// One jumper while a board is read: it takes the keyboard focus, Space or Enter gives it its
/// next state, typing a pin's number (a row's letter on JP9) clicks that pin, the arrow keys go
/// to the next or previous jumper. A screen reader hears a button named by the jumper ("JP6")
/// with its caps in words ("2-3") as its description. The mouse goes through to the drawing.
class JumperControl : public QAbstractButton
{
    Q_OBJECT

public:
    JumperControl(Jumper jumper, QWidget* parent);
    Jumper jumper() const { return m_jumper; }
    void showCaps(Caps caps);
    /// Marks the jumper on the drawing as one to move (an outline round its pins).
    void setMarked(bool marked);
    bool marked() const { return m_marked; }
    /// Marks the jumper as one in which the answer's chosen processor differs from the board
    /// (a dashed outline, where it is not one to move).
    void setDiffers(bool differs);
    bool differs() const { return m_differs; }

signals:
    /// A pin of this jumper named from the keyboard: the name of its mark ("v3jp7").
    void pinTyped(const QString& mark);
    /// An arrow key: +1 the next jumper, -1 the previous one.
    void step(int by);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Jumper m_jumper;
    bool m_marked = false;
    bool m_differs = false;
};

/// The answer to a reading, over the board's lower band: a line that says what was found, a
/// list of the processors (each exact match, or each nearest one with its differences beneath
/// its name), a warning for JP4 or JP11 out of place, the moves to the processor being fitted,
/// "Show in List" and "Done".
class ReadingPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ReadingPanel(QWidget* parent);
    /// Shows or hides the answer and the moves' panel beside it together.
    void setVisible(bool visible) override;
    /// The moves, with Show in List and Done: a panel of its own beside the answer, in
    /// `parent` too, placed by the caller.
    QFrame* movesPanel() const { return m_movesPanel; }
    void showAnswer(const Identification& answer);
    /// The moves from board `r` to entry `fitted` of the list.
    void showMoves(const BoardReading& r, std::size_t fitted);
    /// The answer's first line and its rows, as shown (for the tests and a screen reader).
    QString heading() const;
    QStringList rows() const;
    /// The warnings for JP4 or JP11, and the moves' heading and lines, as shown.
    QString warnings() const;
    /// The heading and the first processor named, on one line: what a screen reader is told.
    QString summary() const;
    QString movesHeading() const;
    QStringList moves() const;

signals:
    /// "Show in List" on the row of list entry `entry` (from 0).
    void showEntry(int entry);
    void done();
    /// The answer's row of list entry `entry` became the chosen one (-1: none).
    void entryChosen(int entry);

private:
    void showCurrent();

    QFrame* m_movesPanel;
    QLabel* m_heading;
    QListWidget* m_answer;
    QLabel* m_count;
    QLabel* m_warnings;
    QLabel* m_movesHeading;
    QListWidget* m_moves;
    QPushButton* m_show;
    QPushButton* m_done;
};

/// The window's reading mode: the board as read, its jumpers' controls and the answer.
class ReadingMode : public QObject
{
    Q_OBJECT

public:
    /// The controls are built at the first reading, hidden until then, in front of everything
    /// already in `window`.
    ReadingMode(QWidget* window, BoardView* view);

    bool active() const { return m_active; }
    const BoardReading& reading() const { return m_reading; }
    /// The processor being fitted: the list entry the moves lead to.
    std::optional<std::size_t> fitted() const { return m_fitted; }
    /// Every change of the caps while reading, to undo and redo.
    QUndoStack* undoStack() const { return m_undo; }
    /// The answer's panel: null before the first reading.
    ReadingPanel* panel() const { return m_panel; }
    /// The jumpers' controls: none before the first reading.
    const std::vector<JumperControl*>& controls() const { return m_controls; }

    /// Starts reading with the caps of `start` on the board; with `focusJumpers`, the keyboard
    /// focus goes to JP1's control.
    void start(const BoardReading& start, bool focusJumpers);
    /// The processor being fitted is now list entry `entry` (-1: none): the moves follow it.
    void setFitted(int entry);
    /// The caps of the board read become `next`, as one change to undo.
    void change(const BoardReading& next, const QString& what);
    /// Shows `reading` as the board read (what a change, its undo and its redo do).
    void setReading(const BoardReading& reading);
    /// A click on the pin mark called `mark`.
    void click(std::string_view mark);
    /// Leaves the reading for the list's own choice, as Done does (Esc, when no popup took it).
    void done() { leave(-1); }
    /// Ends the mode quietly, the fixed jumpers drawn as always: the caller shows the list's
    /// choice.
    void stop();

signals:
    /// The user left the mode: for entry `entry` of the list (Show in List), or -1 back to the
    /// list's own choice.
    void finished(int entry);

private:
    void build();
    void showMoves();
    void leave(int entry);

    QWidget* m_window;
    BoardView* m_view;
    BoardReading m_reading;
    std::optional<std::size_t> m_fitted;
    bool m_active = false;
    QUndoStack* m_undo;
    std::vector<JumperControl*> m_controls; ///< JP1 to JP11
    ReadingPanel* m_panel = nullptr;
};

} // namespace orvex
