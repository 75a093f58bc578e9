#pragma once

#include "board.h"
#include "jumpers.h"
#include "reading.h"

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
    /// Fills the pin mark called `name` with `bgr` (0xBBGGRR): the one way the pins change on
    /// screen, for a choice and for a board read.
    void paintPin(std::string_view name, std::uint32_t bgr);
    /// The state the pins show, kept beside them: a chart setting, or a board read (`read`).
    /// The screen reader reads it; nothing reads the pins' colours back.
    void setState(const BoardReading& shown, bool read);
    const BoardReading& state() const { return m_state; }
    bool showsReading() const { return m_read; }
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
    BoardReading m_state;
    bool m_read = false;
};

} // namespace orvex
