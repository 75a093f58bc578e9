#include "boardview.h"

#include "translations.h"
#include "units.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace orvex {

BoardView::BoardView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // for the hand over the pins
}

bool BoardView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QRectF box;
        const std::string_view text = m_board.tooltipAt(help->pos(), &box);
        if (text.empty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), helpText(text), this, box.toAlignedRect());
        }
        return true;
    }
    return QWidget::event(event);
}

void BoardView::paintEvent(QPaintEvent* event)
{
    // Widget pixels are design pixels; a high-DPI screen scales the painter, not the table.
    QPainter painter(this);
    m_board.paint(painter, palette(), event->region());
}

std::optional<PinMark> BoardView::pinAt(QPointF pos) const
{
    // Neighbouring marks share an outline: the one in front (earlier in the table) wins.
    std::optional<PinMark> front;
    std::size_t frontIndex = kElementCount;
    for (const PinMark& mark : AllPinMarks) {
        const std::optional<std::size_t> index = m_board.find(mark.name);
        if (index && *index < frontIndex && m_board.bounds(*index).contains(pos)) {
            front = mark;
            frontIndex = *index;
        }
    }
    return front;
}

void BoardView::paintPin(std::string_view name, std::uint32_t bgr)
{
    if (const std::optional<QRectF> box = m_board.setFill(name, bgr))
        update(box->toAlignedRect()); // coalesced into one repaint per change
}

void BoardView::setState(const BoardReading& shown, bool read)
{
    m_state = shown;
    m_read = read;
}

QRectF BoardView::jumperBox(Jumper jumper) const
{
    QRectF box;
    for (const PinMark& mark : AllPinMarks)
        if (mark.jumper == jumper)
            if (const std::optional<std::size_t> index = m_board.find(mark.name))
                box = box.united(m_board.bounds(*index));
    return box;
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    // The pins take a click: the hand tells so.
    if (pinAt(event->position()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (const std::optional<PinMark> pin = pinAt(event->position())) {
            emit pinClicked(toQString(pin->name));
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

} // namespace orvex
