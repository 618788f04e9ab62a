/*
 * Watches a chat log for gift messages and queues an animation for each one that is flagged and
 * has not been played yet. Every path leads to scan: setChatlog runs it over the messages already
 * there and then connects it to the log's three signals for added messages. For a new gift, scan
 * notes the message id, creates the player if there is none and enqueues what animationOf makes of
 * the gift and the two participants. The peer should be set before the log, because the first scan
 * already reads it.
 */
#include "ui/im/GiftAnimationPlayerController.h"

#include "core/Core.h"
#include "core/IZul.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Gift.h"
#include "core/network/Schemes.h"
#include "core/session/MyUserInfo.h"
#include "domain/PictureSize.h"
#include "ui/gifts/AnimationPlayer.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QWidget>

#include <cmath>

namespace ui::im {

class GiftAnimationPlayerControllerPrivate
{
public:
    // Describes the current user. Without a core or user info it returns a default participant,
    // which callers have to expect.
    gifts::AnimationParticipant ownParticipant() const
    {
        gifts::AnimationParticipant own;
        const auto* core = core::Core::instance();
        const core::MyUserInfo* me = core ? core->myUserInfo() : nullptr;
        if (!me)
            return own;
        own.uid = me->uid();
        own.nickname = me->nickname();
        own.color = me->nicknameColor();
        own.avatar = QUrl(core::network::schemes::myProfilePictureUrl(QSize(30, 30)));
        own.alevel = QUrl(core::network::schemes::achievementLevelUrl(me->achievementValue()));
        // The flair address is set only when there is an icon, so an unset one means no flair.
        if (!me->flairIconName().isEmpty())
            own.flair = QUrl(core::network::schemes::myFlairPictureUrl());
        return own;
    }

    // Describes the other side of the conversation, or a default participant while no peer is set.
    gifts::AnimationParticipant peerParticipant() const
    {
        gifts::AnimationParticipant other;
        if (!peer)
            return other;
        const gifts::AnimationParticipant own = ownParticipant();
        other.uid = peer->userId();
        other.nickname = peer->nickname();
        other.color = peer->color();
        other.alevel = QUrl(core::network::schemes::achievementLevelUrl(peer->achievement().value()));
        // If the peer is the user's own account, the pictures come from the user's own addresses
        // instead of those built from a user id.
        if (other.uid == own.uid) {
            other.avatar = own.avatar;
            other.flair = own.flair;
        } else {
            other.avatar = QUrl(core::network::schemes::zulProfilePictureUrl(other.uid, QSize(30, 30)));
            if (!peer->flairIconName().isEmpty())
                other.flair = QUrl(core::network::schemes::zulFlairPictureUrl(other.uid));
        }
        return other;
    }

    // Turns a gift into what the player needs. Each end of the gift is either the user or, for any
    // other id, the peer. With user 7 and peer 9, a gift sent by 7 without receiver info goes from
    // the user to the peer, because the receiver then falls back to the peer's id.
    gifts::AnimationInfo animationOf(const core::chatlog::messages::Gift& gift) const
    {
        const gifts::AnimationParticipant own = ownParticipant();
        const gifts::AnimationParticipant other = peerParticipant();
        gifts::AnimationInfo info;
        info.from = gift.senderId == own.uid ? own : other;
        const int receiver = gift.receiverInfo ? gift.receiverInfo->userId : other.uid;
        info.to = receiver == own.uid ? own : other;
        // The picture size is converted to pixels, scaled, rounded and converted back, so the
        // image asked for suits the screen. A base width of 100 at a factor of 1.5 asks for the
        // size that fits 150.
        const QSize base = brevont::domain::pictureSizeToQSize(4);
        const double scale = helpers::dpiScaleFactor();
        const int size = brevont::domain::pictureSizeForWidth(
            QSize(int(std::lround(base.width() * scale)), int(std::lround(base.height() * scale))));
        info.image = QUrl(core::network::schemes::giftUrl(gift.giftId.value(), size));
        info.name = gift.giftName;
        info.points = gift.extraValue;
        info.video = QUrl(core::network::schemes::giftAnimationUrl(gift.giftId.value()));
        // The %% markers stay in the text, while the names travel separately in from, to and name.
        // A gift without a name gets the sentence that has no gift marker.
        info.text = gift.giftName.isEmpty()
            ? QCoreApplication::translate("Gifts", "%%user_from%% sent %%user_to%% <br>a gift!")
            : QCoreApplication::translate("Gifts", "%%user_from%% sent %%user_to%% <br>a %%gift%%!");
        return info;
    }

    void scan(const core::chatlog::messages::MessageList& messages)
    {
        for (const auto& message : messages) {
            // The type check is what makes the static_cast below valid; null entries are skipped
            // as well.
            if (!message || message->type != core::chatlog::messages::Message::Type::Gift)
                continue;
            const auto& gift = static_cast<const core::chatlog::messages::Gift&>(*message);
            // Only gifts that arrive live ask for their animation; the history's are still.
            const int id = static_cast<int>(gift.clientMessageId);
            if (!gift.extraFlag || playedGiftMessageIds.contains(id))
                continue;
            // Noted before the animation is queued, so the same message seen again, in a later
            // signal or after another binding, is skipped.
            playedGiftMessageIds.append(id);
            // Created with the first gift that needs it; a conversation without one never gets a
            // player.
            if (!player) {
                player = std::make_unique<gifts::AnimationPlayerController>();
                if (container && player->player()) {
                    container->layout()->addWidget(player->player());
                    // Added to a layer already on screen, a child stays hidden unless told.
                    player->player()->show();
                }
            }
            player->enqueue(animationOf(gift));
        }
    }

    QSharedPointer<core::IZul> peer;
    std::shared_ptr<core::chatlog::CommonChatlog> chatlog;
    QVector<int> playedGiftMessageIds;
    std::unique_ptr<gifts::AnimationPlayerController> player;
    // Guarded, because a container placed in a window is deleted by its parent and may be gone
    // before the controller.
    QPointer<QWidget> container;
    QVector<QMetaObject::Connection> connections;
};

GiftAnimationPlayerController::GiftAnimationPlayerController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<GiftAnimationPlayerControllerPrivate>())
{
    auto* container = new QWidget();
    container->setObjectName(QStringLiteral("GiftAnimationPlayer_Container"));
    // Clicks reach the chat log under it.
    container->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    d->container = container;
}

GiftAnimationPlayerController::~GiftAnimationPlayerController()
{
    unbind();
    // The player goes with the controller; a container never placed goes too.
    d->player.reset();
    // Once placed, the container belongs to its parent and deleting it is left to that parent.
    if (d->container && !d->container->parent())
        delete d->container.data();
}

QWidget* GiftAnimationPlayerController::widget() const
{
    return d->container;
}

void GiftAnimationPlayerController::setPlayedGiftMessageIds(const QVector<int>& ids)
{
    d->playedGiftMessageIds = ids;
}

QVector<int> GiftAnimationPlayerController::playedGiftMessageIds() const
{
    return d->playedGiftMessageIds;
}

void GiftAnimationPlayerController::setPeer(QSharedPointer<core::IZul> peer)
{
    d->peer = std::move(peer);
}

void GiftAnimationPlayerController::setChatlog(std::shared_ptr<core::chatlog::CommonChatlog> chatlog)
{
    // The previous log is disconnected first, so its later gifts no longer reach this player.
    // Passing null stops here and leaves animations already queued alone; unbind is the call that
    // clears them.
    for (const auto& connection : std::as_const(d->connections))
        QObject::disconnect(connection);
    d->connections.clear();
    d->chatlog = std::move(chatlog);
    if (!d->chatlog)
        return;
    d->scan(d->chatlog->messages());
    using C = core::chatlog::CommonChatlog;
    auto* log = d->chatlog.get();
    auto scan = [this](const core::chatlog::messages::MessageList& messages) { d->scan(messages); };
    d->connections << connect(log, &C::messagesAddedToBeginning, this, scan);
    d->connections << connect(log, &C::messagesAddedToEnd, this, scan);
    // This signal also names the message the new ones were put before; scan has no use for it.
    d->connections << connect(log, &C::messagesAddedBeforeMessage, this,
        [this](const core::chatlog::messages::MessageList& messages, brevont::domain::ClientMessageId) {
            d->scan(messages);
        });
}

// Lets go of the log and the peer and empties the queue. The played ids stay, so the caller can
// still fetch them afterwards and hand them to the next binding.
void GiftAnimationPlayerController::unbind()
{
    for (const auto& connection : std::as_const(d->connections))
        QObject::disconnect(connection);
    d->connections.clear();
    d->peer.reset();
    d->chatlog.reset();
    if (d->player)
        d->player->clear();
}

int GiftAnimationPlayerController::pendingCount() const
{
    return d->player ? d->player->pendingCount() : 0;
}

} // namespace ui::im
