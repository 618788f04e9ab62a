/*
 * Shows the gift mark and reports presses on it. A change of gift picks the picture, fits the
 * widget to it and then emits imageChanged, so receivers already see the new state.
 */
#include "ui/widgets/GiftWidget.h"
#include "ui/widgets/GiftWidget_p.h"

#include "diduda/CustomToolTipPainter.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"

#include <QPainter>

namespace ui::widgets {

QSize GiftWidget::sizeOfType(int sizeType)
{
    switch (sizeType) {
    case 1:
        return QSize(12, 13);
    case 2:
        return QSize(13, 14);
    case 3:
        return QSize(14, 15);
    default:
        return QSize();
    }
}

GiftWidget::GiftWidget(int sizeType, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<GiftWidgetPrivate>(this, sizeType))
{
    const QSize size = sizeOfType(sizeType);
    // An unknown size type sets no fixed size here; the widget then takes its size from the
    // picture once a non-zero gift arrives.
    if (size.isValid())
        setFixedSize(helpers::dpiScaledSize(size));
    diduda::CustomToolTipPainter::install(this);
}

GiftWidget::~GiftWidget() = default;

void GiftWidget::setGift(const brevont::domain::Gift& gift)
{
    // A gift equal to the current one, including the default one held at the start, changes
    // nothing and emits nothing.
    if (gift == d->gift)
        return;
    d->gift = gift;
    if (gift.value() == 0) {
        // The size stays: rows keep their layout while the mark comes and goes.
        d->picture = QPixmap();
    } else {
        const QSize size = sizeOfType(d->sizeType);
        d->picture = cachedSvgPixmap(QStringLiteral(":/resources/images/common/gift_icon_as_achievement.svg"),
            size.isValid() ? helpers::dpiScaledSize(size) : size, Qt::transparent);
        const QSize shown = helpers::fromDevicePixels(d->picture.size());
        // The margins are added around the picture: unscaled, type 2 with margins of 2 on every
        // side becomes 17 x 18. Margins changed later count only when another non-zero gift is
        // set.
        const QMargins margins = contentsMargins();
        setFixedSize(shown.width() + margins.left() + margins.right(), shown.height() + margins.top() + margins.bottom());
    }
    update();
    emit imageChanged();
}

brevont::domain::Gift GiftWidget::gift() const
{
    return d->gift;
}

bool GiftWidget::isImageNull() const
{
    return d->picture.isNull();
}

void GiftWidget::mousePressEvent(QMouseEvent* event)
{
    // Emitted on the press, for whichever button, and not on the release.
    emit clicked();
    QWidget::mousePressEvent(event);
}

void GiftWidget::paintEvent(QPaintEvent* event)
{
    if (!d->picture.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(contentsRect(), d->picture);
    }
    QWidget::paintEvent(event);
}

} // namespace ui::widgets
