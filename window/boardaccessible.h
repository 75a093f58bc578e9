#pragma once

// The painted board for screen readers: a child per jumper (its name and its caps in the
// words of the settings library) and a child per red help caption (its text and its help).

#include <QAccessibleWidget>

#include <vector>

namespace orvex {

class Board;
class BoardView;
struct BoardReading;

/// Words for the caps of jumper `jumper` (0 for JP1) in the state the board shows, in the
/// words of `--show` and the clipboard (`CapsInWords`): "2-3", "pins 1 to 4 closed",
/// "rows B, C, E closed", "open".
QString jumperStateText(const BoardReading& shown, int jumper);

/// Number of jumpers on the board and the name of each ("JP1" to "JP11").
int jumperCount();
QString jumperName(int jumper);

class BoardAccessible : public QAccessibleWidget
{
public:
    explicit BoardAccessible(BoardView* view);
    ~BoardAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    /// Tells assistive technology that every jumper may show new caps.
    static void jumpersChanged(BoardView* view);

    /// Tells assistive technology that the board's children changed: while a board is read,
    /// its jumpers are the jumpers' own controls, not children of the picture.
    static void readingChanged(BoardView* view);

    /// Makes Qt use this interface for the board, and a panel's role for the reading's answer.
    static void install();

    const Board& board() const;
    BoardView* view() const;

private:
    /// The first child shown: the help captions alone while a board is read.
    int firstChild() const;

    mutable std::vector<QAccessible::Id> m_children;
};

} // namespace orvex
