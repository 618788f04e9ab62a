/*
 * Turns an achievement number or a flair name, together with a font scale, into a pixmap that is
 * fetched through the core managers. A setter stores the new value and calls reload(), which uses
 * the reply at once if it already has a value, or else clears the picture and waits for the ready
 * signal. Results pass through replacePixmap(), which announces a change with pixmapChanged, and
 * listeners then read pixmap().
 */
#include "ui/chatlog/PixmapControllers.h"
#include "ui/chatlog/PixmapControllers_p.h"

#include "core/Core.h"
#include "core/achvs/Manager.h"
#include "core/gifts/FlairManager.h"
#include "duzi/base/Reply.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/helpers/Dpi.h"

namespace ui::chatlog {

// ---- AchievementPixmapController

AchievementPixmapControllerPrivate::AchievementPixmapControllerPrivate(AchievementPixmapController* q)
    : q(q)
{
}

void AchievementPixmapControllerPrivate::replacePixmap(const QPixmap& picture)
{
    // Keys stand for pixmap contents, and a null pixmap has key 0, so clearing an empty controller
    // again emits nothing.
    if (picture.cacheKey() == pixmap.cacheKey())
        return;
    // Stored before the signal, so that a slot calling pixmap() gets the new picture.
    pixmap = picture;
    emit q->pixmapChanged();
}

void AchievementPixmapControllerPrivate::reload()
{
    const core::Core* core = core::Core::instance();
    core::achvs::Manager* manager = core ? core->achievementsManager() : nullptr;
    // With no achievement, no core or no manager there is nothing to ask for, and the picture is
    // cleared.
    if (achievement == 0 || !manager) {
        replacePixmap(QPixmap());
        return;
    }
    duzi::base::Reply<QByteArray>* reply = manager->requestIcon(achievement);
    // A value that is already there is applied directly, so pixmapChanged can be emitted before
    // the calling setter returns.
    if (reply->hasValue()) {
        replacePixmap(
            cachedSvgDataPixmap(reply->value(), metrics::achievementHeight(fontScale), Qt::transparent));
        return;
    }
    // Takes away the previous icon, so it is not displayed for the new achievement while the
    // answer is pending. If the reply ends without a value, the picture stays empty.
    replacePixmap(QPixmap());
    // Copies of what was asked for. If 3 is requested and then 7, the answer for 3 finds 7 in
    // achievement and is dropped.
    const FontScale requestedScale = fontScale;
    const int requested = achievement;
    connect(reply, &duzi::base::BaseReply::ready, this, [this, reply, requestedScale, requested] {
        // An answer to an older request changes nothing.
        if (!reply->hasValue() || requestedScale != fontScale || requested != achievement)
            return;
        replacePixmap(
            cachedSvgDataPixmap(reply->value(), metrics::achievementHeight(fontScale), Qt::transparent));
    });
}

AchievementPixmapController::AchievementPixmapController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<AchievementPixmapControllerPrivate>(this))
{
}

AchievementPixmapController::~AchievementPixmapController() = default;

void AchievementPixmapController::setAchievement(int achievement)
{
    // Setting the same achievement again does not repeat a request, not even one that brought no
    // value.
    if (achievement == d->achievement)
        return;
    d->achievement = achievement;
    d->reload();
}

void AchievementPixmapController::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    d->reload();
}

QPixmap AchievementPixmapController::pixmap() const
{
    return d->pixmap;
}

// ---- FlairPixmapController

FlairPixmapControllerPrivate::FlairPixmapControllerPrivate(FlairPixmapController* q)
    : q(q)
{
}

void FlairPixmapControllerPrivate::replacePixmap(const QPixmap& picture)
{
    if (picture.cacheKey() == pixmap.cacheKey())
        return;
    pixmap = picture;
    emit q->pixmapChanged();
}

// Scales to exactly the flair size of the current scale, without keeping the proportions of the
// source.
QPixmap FlairPixmapControllerPrivate::fitted(const QPixmap& picture) const
{
    if (picture.isNull())
        return QPixmap();
    QPixmap scaled = picture.scaled(ui::helpers::toDevicePixels(metrics::flairIconSize(fontScale)),
        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The picture was scaled in device pixels, so it must carry the ratio: at a ratio of 2, a 32
    // px picture is then laid out as 16 units instead of 32.
    scaled.setDevicePixelRatio(ui::helpers::devicePixelRatio());
    return scaled;
}

void FlairPixmapControllerPrivate::reload()
{
    const core::Core* core = core::Core::instance();
    core::gifts::FlairManager* manager = core ? core->flairManager() : nullptr;
    if (flair.isEmpty() || !manager) {
        replacePixmap(QPixmap());
        return;
    }
    // The size asked of the manager can differ from the size on screen; fitted() makes up the
    // difference.
    const int size = core::gifts::FlairManager::iconSizeFor(metrics::flairIconSize(fontScale));
    duzi::base::Reply<QPixmap>* reply = manager->requestIcon(flair, size);
    if (reply->hasValue()) {
        replacePixmap(fitted(reply->value()));
        return;
    }
    replacePixmap(QPixmap());
    const FontScale requestedScale = fontScale;
    const QString requested = flair;
    // Having this object as context ends the connection when the controller goes away, so the
    // lambda cannot run on a deleted object.
    connect(reply, &duzi::base::BaseReply::ready, this, [this, reply, requestedScale, requested] {
        // The scale is compared too, since a reply for another scale was requested at a size
        // chosen for that one.
        if (!reply->hasValue() || requestedScale != fontScale || requested != flair)
            return;
        replacePixmap(fitted(reply->value()));
    });
}

FlairPixmapController::FlairPixmapController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<FlairPixmapControllerPrivate>(this))
{
}

FlairPixmapController::~FlairPixmapController() = default;

void FlairPixmapController::setFlair(const QString& flair)
{
    if (flair == d->flair)
        return;
    d->flair = flair;
    d->reload();
}

void FlairPixmapController::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    // Stored before reload(), which reads the scale both for the request and for the later
    // comparison.
    d->fontScale = scale;
    d->reload();
}

QPixmap FlairPixmapController::pixmap() const
{
    return d->pixmap;
}

} // namespace ui::chatlog
