#pragma once

#include "board.h"

#include <QWidget>

namespace orvex {

/// The painted board filling the window's drawing area, with the help captions' tooltips.
class BoardView : public QWidget
{
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent);

    /// The drawing this view shows; it lives as long as the view.
    const Board& board() const { return m_board; }
    Board& board() { return m_board; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Board m_board;
};

} // namespace orvex
