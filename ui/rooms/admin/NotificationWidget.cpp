/*
 * Shows a notice as an icon beside wrapping text, on a rounded background it paints itself. The
 * text lives only in the label, which setText() and text() pass through to.
 */
#include "ui/rooms/admin/NotificationWidget.h"

#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace ui::rooms::ac {

using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;

NotificationWidget::NotificationWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
    , text_(new diduda::PlainText(text, this))
{
    auto* icon = new QLabel(this);
    icon->setFixedSize(dpiScaledSize(QSize(16, 16)));
    icon->setPixmap(cachedSvgPixmap(QStringLiteral(":/resources/images/admin_console/alert_icon.svg"),
        dpiScaledSize(QSize(16, 16)), QColor(Qt::transparent)));
    text_->setObjectName(QStringLiteral("AdminConsole_NoticeText"));
    // Fixes the format, so markup in a notice appears as typed instead of being rendered.
    text_->setTextFormat(Qt::PlainText);
    text_->setFont(robotoNormalFontPt(10));
    text_->setTextColor(QColor(QStringLiteral("#5a4a00")));
    text_->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(12, 8, 12, 8)));
    layout->setSpacing(dpiScaledX(8));
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    // Stretch 1 against the icon's 0 gives the text all the spare width, and both stay centred
    // when the text wraps to more lines.
    layout->addWidget(text_, 1, Qt::AlignVCenter);
}

void NotificationWidget::setText(const QString& text)
{
    text_->setText(text);
}

QString NotificationWidget::text() const
{
    return text_->text();
}

// Only the rounded shape is filled, so the corners keep what lies behind the widget.
void NotificationWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), dpiScaledX(4), dpiScaledX(4));
    painter.fillPath(path, QColor(QStringLiteral("#ffe999")));
}

} // namespace ui::rooms::ac
