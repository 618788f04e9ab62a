/*
 * Draws the rounded body that both welcome cards paint beneath their header picture, and picks the
 * writing direction of their texts.
 */
#include "ui/im/WelcomeCardPainting.h"

#include "core/languages/Languages.h"
#include "ui/helpers/Dpi.h"

#include <QPainter>
#include <QWidget>

namespace ui::im {

void paintWelcomeCard(QWidget* card, int headerHeight, const QColor& fill, const QColor& border)
{
    using namespace ui::helpers;
    QPainter painter(card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border);
    painter.setBrush(fill);
    const qreal x = dpiScaledXF(0.5);
    // Starts 8 units above the header's lower edge, so the rounded top corners lie under the
    // picture: for 113 it starts at 105.
    const qreal y = dpiScaledY(headerHeight - 8);
    const QRectF rect(x, y, card->width() - dpiScaledX(1), card->height() - y - dpiScaledYF(0.5));
    painter.drawRoundedRect(rect, dpiScaledXF(6), dpiScaledYF(6));
}

Qt::LayoutDirection welcomeTextDirection()
{
    return core::currentLanguage() == core::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace ui::im
