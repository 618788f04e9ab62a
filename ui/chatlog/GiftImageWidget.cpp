/*
 * Shows a gift's animation, with a loading placeholder until it arrives. Changing the gift or the
 * font scale runs reload, which resizes the widget, returns to the placeholder and requests the
 * animation again; the reply then swaps the player in.
 */
#include "ui/chatlog/GiftImageWidget.h"
#include "ui/chatlog/GiftImageWidget_p.h"

#include "core/Core.h"
#include "core/gifts/Listener.h"
#include "diduda/animation/AnimationPlayer.h"
#include "domain/PictureSize.h"
#include "duzi/base/Reply.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageStateWidgets.h"
#include "ui/widgets/ClickNotifier.h"

#include <QHBoxLayout>

namespace ui::chatlog {

QSize giftImageSize(FontScale scale)
{
    return metrics::giftImageSize(scale);
}

GiftImageWidgetPrivate::GiftImageWidgetPrivate(GiftImageWidget* q, FontScale scale)
    : q(q)
    , fontScale(scale)
{
}

// The placeholder is shown before any early return, so it stays visible when there is no gift or
// no listener, and also when the reply brings no animation.
void GiftImageWidgetPrivate::reload()
{
    const QSize size = giftImageSize(fontScale);
    player->hide();
    player->setFixedSize(size);
    loading->show();
    const QMargins margins = q->contentsMargins();
    // The fixed size includes the widget's own margins: a 100 by 100 image with margins of 5 on
    // each side needs 110 by 110.
    q->setFixedSize(size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
    if (giftId == 0)
        return;
    core::Core* core = core::Core::instance();
    core::gifts::Listener* listener = core ? core->giftsListener() : nullptr;
    if (!listener)
        return;
    const int requested = giftId;
    listener->requestAnimation(requested, brevont::domain::pictureSizeForWidth(size))
        ->subscribe(this, [this, requested](core::gifts::Listener::AnimationReply* reply) {
            // A late answer for an earlier gift never replaces the current one.
            if (!reply->hasValue() || !reply->value() || giftId != requested)
                return;
            loading->hide();
            player->setAnimation(reply->value());
            player->show();
        });
}

GiftImageWidget::GiftImageWidget(FontScale scale, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<GiftImageWidgetPrivate>(this, scale))
{
    d->loading = new ImageLoadingWidget(this);
    d->player = new diduda::animation::AnimationPlayer(giftImageSize(scale), this);
    // The constructor requests nothing, so the placeholder stays until setGift or setFontScale
    // runs reload.
    d->player->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->loading);
    layout->addWidget(d->player);
    auto* clicks = new ui::widgets::ClickNotifier(this);
    connect(clicks, &ui::widgets::ClickNotifier::clicked, this, &GiftImageWidget::clicked);
}

GiftImageWidget::~GiftImageWidget() = default;

void GiftImageWidget::setFontScale(FontScale scale)
{
    d->fontScale = scale;
    d->reload();
}

void GiftImageWidget::setGift(int giftId)
{
    d->giftId = giftId;
    d->reload();
}

} // namespace ui::chatlog
