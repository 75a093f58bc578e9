#include "boardview.h"

#include "units.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace orvex {

BoardView::BoardView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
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
            QToolTip::showText(help->globalPos(), toQString(text), this, box.toAlignedRect());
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

} // namespace orvex
