/*
 * Turns the gifts received in one room into queued animations. The core's gift listener reports
 * each gift to the private object, which drops those of other rooms, creates the player on the
 * first match and enqueues an item built from the gift and the session's members. The player's
 * widget sits in a container that the controller makes without a parent, for the chat area to
 * place.
 */
#include "ui/rooms/gifts/GiftAnimationPlayerController.h"
#include "ui/rooms/gifts/GiftAnimationPlayerController_p.h"

#include "core/Core.h"
#include "core/gifts/GiftRecords.h"
#include "core/gifts/Listener.h"
#include "core/network/Schemes.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "domain/PictureSize.h"
#include "ui/gifts/AnimationPlayer.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QUrl>

#include <cmath>

namespace ui::rooms {

namespace {

// Members' pictures in the animation, in logical pixels.
constexpr int kMemberPictureSide = 30;
// The gift picture is asked for at this width, scaled for the screen.
constexpr int kGiftPictureSide = 500;

// Describes one side of the gift. The uid and name come from the gift itself, so a user the
// session has no member for still gets those two; colour, picture, level and flair then keep their
// defaults.
gifts::AnimationParticipant participant(
    const QSharedPointer<core::rooms::IMember>& member, int uid, const QString& name, bool withPicture)
{
    gifts::AnimationParticipant who;
    who.uid = uid;
    who.nickname = name;
    if (!member)
        return who;
    who.color = member->nameColor();
    if (withPicture) {
        who.avatar = QUrl(core::network::schemes::roomMemberProfileUrl(
            member->roomId(), uid, QSize(kMemberPictureSide, kMemberPictureSide)));
    }
    who.alevel = QUrl(core::network::schemes::achievementLevelUrl(member->achievement().value()));
    // With no flair name the URL stays empty.
    if (!member->flairIconName().isEmpty())
        who.flair = QUrl(core::network::schemes::roomMemberFlairUrl(member->flairIconName()));
    return who;
}

} // namespace

GiftAnimationPlayerControllerPrivate::~GiftAnimationPlayerControllerPrivate()
{
    // The player is created without a parent, so it is deleted by hand, and before the container
    // that may hold its widget.
    delete player;
    // Placed, the container belongs to the chat area; never placed, to nobody else.
    if (container && !container->parent())
        delete container.data();
}

void GiftAnimationPlayerControllerPrivate::onGiftReceived(const QSharedPointer<core::gifts::BaseGift>& gift)
{
    // Only gifts marked as known are played.
    if (!gift || !gift->knownGift)
        return;
    // The room id lives in the derived records, so the kind decides which cast is valid; any other
    // kind is ignored.
    brevont::domain::RoomId roomId;
    if (gift->kind == core::gifts::BaseGift::UserToUser)
        roomId = static_cast<const core::gifts::UserToUserGift&>(*gift).roomId;
    else if (gift->kind == core::gifts::BaseGift::UserToRoom)
        roomId = static_cast<const core::gifts::UserToRoomGift&>(*gift).roomId;
    else
        return;
    // The listener is shared by the whole core, so gifts for other rooms arrive here too and are
    // dropped.
    if (!session || !session->info() || !(roomId == session->info()->id()))
        return;
    if (!player) {
        // addWidget() makes the player's widget a child of the container. If the container is
        // already destroyed, the player is created without being placed.
        player = new gifts::AnimationPlayerController();
        if (container && player->player())
            container->layout()->addWidget(player->player());
    }
    player->enqueue(animationItem(*gift));
}

gifts::AnimationInfo GiftAnimationPlayerControllerPrivate::animationItem(
    const core::gifts::BaseGift& gift) const
{
    gifts::AnimationInfo item;
    item.from = participant(session->member(gift.senderUserId), gift.senderUserId, gift.senderUsername, true);
    // For a gift to the room, item.to keeps its default value and the text names no receiver.
    const bool toMember = gift.kind == core::gifts::BaseGift::UserToUser;
    if (toMember) {
        const auto& given = static_cast<const core::gifts::UserToUserGift&>(gift);
        item.to = participant(
            session->member(given.receiverUserId), given.receiverUserId, given.receiverUsername, false);
    }
    const double scale = helpers::dpiScaleFactor();
    // Rounded to whole pixels: at a scale of 1.25 the side is 625.
    const QSize wanted(
        int(std::lround(kGiftPictureSide * scale)), int(std::lround(kGiftPictureSide * scale)));
    item.image
        = QUrl(core::network::schemes::giftUrl(gift.giftId, brevont::domain::pictureSizeForWidth(wanted)));
    item.name = gift.giftName;
    item.points = gift.vgiftCredits;
    item.video = QUrl(core::network::schemes::giftAnimationUrl(gift.giftId));
    // The %%...%% names stay in the text as they are; nothing here fills them in.
    item.text = toMember
        ? QCoreApplication::translate("Gifts", "%%user_from%% sent %%user_to%% <br>a %%gift%%!")
        : QCoreApplication::translate("Gifts", "%%user_from%% sent the room <br>a %%gift%%!");
    return item;
}

GiftAnimationPlayerController::GiftAnimationPlayerController(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<GiftAnimationPlayerControllerPrivate>(this))
{
    d->session = std::move(session);
    auto* container = new QWidget();
    // Mouse events also pass by the container's children, so the chat below stays clickable while
    // an animation plays.
    container->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    d->container = container;
    auto* core = core::Core::instance();
    if (auto* listener = core ? core->giftsListener() : nullptr) {
        // The private object is the context, so the connection ends when the controller destroys
        // it.
        connect(listener, &core::gifts::Listener::giftReceived, d.get(),
            [this](const QSharedPointer<core::gifts::BaseGift>& gift) { d->onGiftReceived(gift); });
    }
}

GiftAnimationPlayerController::~GiftAnimationPlayerController() = default;

QWidget* GiftAnimationPlayerController::widget() const
{
    return d->container;
}

} // namespace ui::rooms
