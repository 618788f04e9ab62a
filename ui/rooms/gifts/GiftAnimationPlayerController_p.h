/*
 * Keeps the session, player and container for GiftAnimationPlayerController and turns this room's
 * gifts into player items.
 */
#pragma once

#include "ui/rooms/gifts/GiftAnimationPlayerController.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace core::gifts {
struct BaseGift;
} // namespace core::gifts
namespace ui::gifts {
class AnimationPlayerController;
struct AnimationInfo;
} // namespace ui::gifts

namespace ui::rooms {

class GiftAnimationPlayerControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit GiftAnimationPlayerControllerPrivate(GiftAnimationPlayerController* q)
        : q(q)
    {
    }
    ~GiftAnimationPlayerControllerPrivate() override;

    void onGiftReceived(const QSharedPointer<core::gifts::BaseGift>& gift);
    gifts::AnimationInfo animationItem(const core::gifts::BaseGift& gift) const;

    GiftAnimationPlayerController* q;
    QSharedPointer<core::rooms::Session> session;
    // Null until the first gift for this room; owned here and deleted in the destructor.
    gifts::AnimationPlayerController* player = nullptr;
    // Turns null when the chat area destroys the container it was given.
    QPointer<QWidget> container;
};

} // namespace ui::rooms
