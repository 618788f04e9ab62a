#include "ui/widgets/GiftWidget.h"

#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"

#include <QPainter>

namespace ui::widgets {

GiftWidget::GiftWidget(int type, QWidget* parent)
    : QWidget(parent)
    , iconSide_(type == 1 ? 12
              : type == 3 ? 14
                          : 13)
{
}

GiftWidget::~GiftWidget() = default;

void GiftWidget::setGift(brevont::domain::Gift gift)
{
    gift_ = gift;
    if (gift.value() == 0) {
        picture_ = QPixmap();
        update();
        return;
    }
    const QSize side = helpers::dpiScaledSize(QSize(iconSide_, iconSide_));
    picture_ = cachedSvgPixmap(
        QStringLiteral(":/resources/images/common/gift_icon_as_achievement.svg"), side, Qt::transparent);
    const QMargins margins = contentsMargins();
    setFixedSize(
        side.width() + margins.left() + margins.right(), side.height() + margins.top() + margins.bottom());
    update();
}

brevont::domain::Gift GiftWidget::gift() const
{
    return gift_;
}

QSize GiftWidget::sizeHint() const
{
    return picture_.isNull() ? QSize(0, 0) : size();
}

void GiftWidget::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(contentsRect().topLeft(), picture_);
}

} // namespace ui::widgets
