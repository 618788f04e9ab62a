#include "ui/widgets/GiftWidget.h"

#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"

#include <QPainter>

namespace ui::widgets {

GiftWidget::GiftWidget(int type, QWidget* parent)
    : QWidget(parent)
    , side_(helpers::dpiScaledX(type == 2 ? 13 : 16))
{
    setFixedSize(side_, side_);
}

void GiftWidget::setGift(const brevont::domain::Gift& gift)
{
    if (gift == gift_)
        return;
    gift_ = gift;
    picture_ = gift.value() == 0
        ? QPixmap()
        : cachedSvgPixmap(QStringLiteral(":/resources/images/common/gift_icon_as_achievement.svg"),
            QSize(side_, side_), Qt::transparent);
    update();
}

brevont::domain::Gift GiftWidget::gift() const
{
    return gift_;
}

bool GiftWidget::isEmpty() const
{
    return picture_.isNull();
}

QSize GiftWidget::sizeHint() const
{
    return QSize(side_, side_);
}

void GiftWidget::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace ui::widgets
