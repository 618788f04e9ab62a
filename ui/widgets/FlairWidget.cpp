#include "ui/widgets/FlairWidget.h"

#include "duzi/svg/CachedSvgPixmap.h"

#include <QFile>
#include <QPainter>

namespace ui::widgets {

FlairWidget::FlairWidget(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(19, 19);
}

void FlairWidget::setFlair(const QString& name)
{
    name_ = name;
    const QString path = QStringLiteral(":/resources/images/flairs/%1.svg").arg(name);
    picture_
        = !name.isEmpty() && QFile::exists(path) ? cachedSvgPixmap(path, size(), Qt::transparent) : QPixmap();
    update();
}

QString FlairWidget::flair() const
{
    return name_;
}

void FlairWidget::setFlairSize(const QSize& size)
{
    setFixedSize(size);
    setFlair(name_);
}

void FlairWidget::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), picture_);
}

} // namespace ui::widgets
