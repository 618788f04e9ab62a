/*
 * Shows the icon of an achievement level, fetched asynchronously and rendered from SVG at a set
 * height. A changed level or height goes through loadImage, which either clears the picture or
 * asks the manager for the icon; onIconReady then renders it, resizes the widget and emits
 * achievementImageChanged. Until the answer comes the previous picture stays.
 */
#include "ui/widgets/AchievementWidget.h"

#include "core/Core.h"
#include "core/achvs/Manager.h"
#include "diduda/CustomToolTipPainter.h"
#include "duzi/base/Reply.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget_p.h"

#include <QPainter>

namespace ui::widgets {

AchievementWidgetPrivate::AchievementWidgetPrivate(AchievementWidget* q)
    : q(q)
    , imageHeight(helpers::dpiScaledY(15))
{
}

// Leaves the fixed size alone, so the widget keeps the last picture's size; a parent that wants
// the space back has to hide it.
void AchievementWidgetPrivate::clearImage()
{
    pixmap = QPixmap();
    q->update();
    emit q->achievementImageChanged();
}

void AchievementWidgetPrivate::loadImage()
{
    if (level == 0) {
        clearImage();
        return;
    }
    const core::Core* core = core::Core::instance();
    core::achvs::Manager* manager = core ? core->achievementsManager() : nullptr;
    if (!manager) {
        clearImage();
        return;
    }
    // Copied into the callback because `level` may change before the answer arrives.
    const int requestedLevel = level;
    duzi::base::Reply<QByteArray>* reply = manager->requestIcon(requestedLevel);
    // Passing `this` as context ties the subscription to this object, which the callback uses.
    reply->subscribe(this, [this, requestedLevel](duzi::base::Reply<QByteArray>* answer) {
        onIconReady(answer, requestedLevel);
    });
}

void AchievementWidgetPrivate::onIconReady(duzi::base::Reply<QByteArray>* reply, int requestedLevel)
{
    // A later level is pending: its answer decides.
    if (requestedLevel != level)
        return;
    const QByteArray bytes = reply->hasValue() ? reply->value() : QByteArray();
    // Uses the current imageHeight, not the one at request time, so a late answer for the same
    // level still gets the latest height.
    const QPixmap rendered
        = bytes.isEmpty() ? QPixmap() : cachedSvgDataPixmap(bytes, imageHeight, Qt::transparent);
    if (rendered.isNull()) {
        clearImage();
        return;
    }
    // The pixmap is measured in device pixels, while setFixedSize takes logical ones; without the
    // conversion the widget would be too large on scaled screens.
    const QSize logical = helpers::fromDevicePixels(rendered.size());
    const QMargins margins = q->contentsMargins();
    q->setFixedSize(logical.width() + margins.left() + margins.right(),
        logical.height() + margins.top() + margins.bottom());
    pixmap = rendered;
    q->update();
    emit q->achievementImageChanged();
}

AchievementWidget::AchievementWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AchievementWidgetPrivate>(this))
{
    diduda::CustomToolTipPainter::install(this);
}

AchievementWidget::~AchievementWidget() = default;

int AchievementWidget::achievement() const
{
    return d->level;
}

void AchievementWidget::setAchievement(int level)
{
    // Setting the same level again does nothing, even if its icon failed to load.
    if (level == d->level)
        return;
    d->level = level;
    d->loadImage();
}

int AchievementWidget::imageHeight() const
{
    return d->imageHeight;
}

void AchievementWidget::setImageHeight(int height)
{
    if (height == d->imageHeight)
        return;
    // The pixmap was rendered for the old height, so it is made anew rather than stretched.
    d->imageHeight = height;
    d->loadImage();
}

bool AchievementWidget::isEmpty() const
{
    return d->pixmap.isNull();
}

void AchievementWidget::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QWidget::mousePressEvent(event);
}

void AchievementWidget::paintEvent(QPaintEvent* event)
{
    if (!d->pixmap.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(contentsRect(), d->pixmap);
    }
    QWidget::paintEvent(event);
}

} // namespace ui::widgets
