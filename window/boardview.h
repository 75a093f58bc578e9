#pragma once

#include "board.h"
#include "jumpers.h"

#include <QWidget>

#include <optional>
#include <string_view>

namespace orvex {

/// The painted board filling the window's drawing area, with the help captions' tooltips. A
/// left click on a jumper pin is told as `pinClicked`; the pointer turns to a hand over the pins.
class BoardView : public QWidget
{
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent);

    /// The drawing this view shows; it lives as long as the view.
    const Board& board() const { return m_board; }
    Board& board() { return m_board; }

    /// The pin mark under `pos` (design pixels): the front-most whose square holds it.
    std::optional<PinMark> pinAt(QPointF pos) const;
    /// Draws the pin mark called `name` capped (grey) or bare (white), as a choice does.
    void showPin(std::string_view name, PinState state);
    /// The box round the pin marks of jumper `jumper` ("JP9"), in design pixels.
    QRectF jumperBox(Jumper jumper) const;

signals:
    /// A left click on the pin mark called `mark` ("v3jp7").
    void pinClicked(const QString& mark);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Board m_board;
};

} // namespace orvex
