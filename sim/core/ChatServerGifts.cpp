// Control words of virtual gifts and sticker packs: a gift from one user to another (privately or
// inside a room), a gift to a room, and sticker packs granted to or taken from a user.

#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "sim/core/GiftStore.h"
#include "sim/core/ServiceClock.h"
#include "sim/core/World.h"

#include "ServerEvents.pb.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace sim {

namespace {

// A user named by nickname or by uid.
bool giftWordUser(const World& world, const QString& word, WorldUser* out)
{
    // A word that parses as a number is taken as a uid and not tried as a nickname, so a user
    // whose nickname is "123" has to be named by uid.
    bool numeric = false;
    const int uid = word.toInt(&numeric);
    return numeric ? world.user(uid, out) : world.userByNickname(word, out);
}

bool userOfLoginKey(const World& world, const QString& key, WorldUser* out)
{
    // An empty key finds nobody, even if some user's own key is empty.
    if (key.isEmpty())
        return false;
    // Goes through the users in order and takes the first match; out is left untouched when there
    // is none.
    for (const WorldUser& user : world.users()) {
        if (user.loginKey == key) {
            *out = user;
            return true;
        }
    }
    return false;
}

const char* const giftWordUsage
    = "error: gift FROM TO|room GIFTID [seconds=S] [credits=N] [group=G] [name=NAME] [TEXT]";

} // namespace

// A user who never got a pack gives an empty list, and asking does not create an entry.
QStringList ChatServer::stickerPacksOf(int uid) const
{
    return d->stickerPacks.value(uid);
}

// No value means the key belongs to nobody, which callers can tell apart from a balance of 0.
std::optional<int> ChatServer::storeCredits(const QString& loginKey) const
{
    WorldUser user;
    if (!userOfLoginKey(d->world, loginKey, &user))
        return std::nullopt;
    return d->creditsOf(user);
}

// Returns the text to show the buyer in all cases; whether the gift went out is told by sent
// alone. The gift itself goes through pushGiftControl, so a purchase and a typed control word have
// the same effect.
QString ChatServer::storeBuyGift(
    const QString& loginKey, int giftId, const QVector<int>& userIds, int groupId, bool* sent)
{
    *sent = false;
    WorldUser buyer;
    if (!userOfLoginKey(d->world, loginKey, &buyer))
        return QStringLiteral("Please sign in to send gifts.");
    // Held by name because the iterator found next points into it and is read until the end of the
    // method.
    const auto& gifts = storeGifts();
    const auto gift
        = std::find_if(gifts.cbegin(), gifts.cend(), [&](const StoreGift& g) { return g.id == giftId; });
    if (gift == gifts.cend())
        return QStringLiteral("This gift is no longer available.");
    // Drops the buyer, unknown users and repeats, so the price counts real receivers: buyer 1 with
    // the ids 1, 2, 2 and an unknown 99 leaves just 2.
    QVector<int> receivers;
    for (int uid : userIds) {
        WorldUser receiver;
        if (uid != buyer.uid && d->world.user(uid, &receiver) && !receivers.contains(uid))
            receivers.push_back(uid);
    }
    // A group id alone is enough, for a gift to the room as a whole.
    if (receivers.isEmpty() && groupId == 0)
        return QStringLiteral("Choose who gets the gift.");
    // One gift for each receiver, or one for the room.
    const int price = gift->credits * std::max(1, static_cast<int>(receivers.size()));
    const int left = d->creditsOf(buyer);
    // Checked before anything is sent. A gift of 20 credits for three receivers costs 60, so a
    // balance of 59 is refused; for a room the factor is 1 and the price 20.
    if (left < price)
        return QStringLiteral("You do not have enough credits to send this gift.");
    QString outcome;
    if (receivers.isEmpty()) {
        outcome = pushGiftControl(QStringLiteral("gift"),
            QStringLiteral("%1 room %2 group=%3 credits=%4 name=%5")
                .arg(buyer.uid)
                .arg(giftId)
                .arg(groupId)
                .arg(gift->credits)
                .arg(gift->name));
    } else {
        for (int uid : qAsConst(receivers)) {
            QString argument = QStringLiteral("%1 %2 %3 credits=%4 name=%5")
                                   .arg(buyer.uid)
                                   .arg(uid)
                                   .arg(giftId)
                                   .arg(gift->credits)
                                   .arg(gift->name);
            // With receivers and a group, the gift still goes to the users, and the group tells
            // the control word to show it in that room as well.
            if (groupId != 0)
                argument += QStringLiteral(" group=%1").arg(groupId);
            outcome = pushGiftControl(QStringLiteral("gift"), argument);
            // pushGiftControl reports failure through its text, which then starts with "error";
            // those texts have to keep that start for this test and the one below.
            if (outcome.startsWith(QLatin1String("error")))
                break;
        }
    }
    if (outcome.startsWith(QLatin1String("error")))
        return QStringLiteral("The gift could not be sent.");
    // Written once the pushes have succeeded, from the balance read before them: 100 credits less
    // a price of 60 stores 40.
    d->setCredits(buyer.uid, left - price);
    *sent = true;
    return QStringLiteral("Your %1 is on its way.").arg(gift->name);
}

// Credits are added without any payment step. The amount has to equal that of a pack on offer, so
// a caller cannot pick a number of its own.
QString ChatServer::storeBuyCredits(const QString& loginKey, int credits, bool* bought)
{
    *bought = false;
    WorldUser buyer;
    if (!userOfLoginKey(d->world, loginKey, &buyer))
        return QStringLiteral("Please sign in to buy credits.");
    const auto& packs = creditPacks();
    const bool offered = std::any_of(
        packs.cbegin(), packs.cend(), [credits](const CreditPack& p) { return p.credits == credits; });
    if (!offered)
        return QStringLiteral("This pack of credits is no longer available.");
    const int balance = d->creditsOf(buyer) + credits;
    // Stores the new total, not the difference: 30 credits and a pack of 100 give 130.
    d->setCredits(buyer.uid, balance);
    *bought = true;
    return QStringLiteral("%1 credits were added. Your balance is %2 credits.").arg(credits).arg(balance);
}

// Takes a negative amount as well, but the balance stops at 0: with 30 credits, a change of -50
// leaves 0. The new balance is returned, or no value for an unknown key.
std::optional<int> ChatServer::storeReward(const QString& loginKey, int credits)
{
    WorldUser user;
    if (!userOfLoginKey(d->world, loginKey, &user))
        return std::nullopt;
    const int balance = std::max(0, d->creditsOf(user) + credits);
    d->setCredits(user.uid, balance);
    return balance;
}

QStringList ChatServer::storeOwnedPacks(const QString& loginKey) const
{
    WorldUser user;
    if (!userOfLoginKey(d->world, loginKey, &user))
        return {};
    return d->stickerPacks.value(user.uid);
}

QString ChatServer::storeGetPack(const QString& loginKey, const QString& packId, bool* owned)
{
    *owned = false;
    WorldUser user;
    if (!userOfLoginKey(d->world, loginKey, &user))
        return QStringLiteral("Please sign in to get stickers.");
    // Kept in a local because the pack found below points into it and its name is used in both
    // answers.
    const QVector<StorePack> packs = storePacks();
    const auto pack
        = std::find_if(packs.cbegin(), packs.cend(), [&](const StorePack& p) { return p.id == packId; });
    if (pack == packs.cend())
        return QStringLiteral("This sticker pack is no longer available.");
    *owned = true;
    // Owning the pack already counts as success, so owned is set before this test; the return just
    // avoids a second grant and its update.
    if (d->stickerPacks.value(user.uid).contains(packId))
        return QStringLiteral("You already have %1.").arg(pack->name);
    // Goes through the control word so that the user's open sessions are told about the new pack.
    pushGiftControl(QStringLiteral("grant-pack"), QStringLiteral("%1 %2").arg(user.uid).arg(packId));
    return QStringLiteral("%1 is yours.").arg(pack->name);
}

// Replaces the balance with the given total and sends it to the user's connections, so their
// display follows without a request. A user with no connection still gets the new balance stored.
void ChatServerPrivate::setCredits(int uid, int balance)
{
    credits.insert(uid, balance);
    SvrMyInfoUpdate update;
    update.set_is_update(true);
    update.set_credits(balance);
    for (int own : connectionsOf(uid))
        emitEvent(own, update, Svr_MyInfoUpdate);
}

// Carries out one control word and returns a line for whoever gave it, starting with "error" when
// it was refused. Verbs other than the two for packs are handled as a gift.
QString ChatServer::pushGiftControl(const QString& verb, const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (verb == QLatin1String("grant-pack") || verb == QLatin1String("revoke-pack")) {
        // grant-pack USER PACK / revoke-pack USER PACK: the user's own-information update names
        // the packs owned now.
        WorldUser user;
        // Exactly two words are needed, so a pack id cannot contain a blank.
        if (words.size() != 2 || !giftWordUser(d->world, words.at(0), &user))
            return QStringLiteral("error: %1 USER PACK").arg(verb);
        // A reference into the map, so the changes below are stored directly; a user without packs
        // gets an empty list here.
        QStringList& packs = d->stickerPacks[user.uid];
        const QString pack = words.at(1);
        // Granting an owned pack or revoking a missing one leaves the list as it is, but the
        // update is still sent.
        if (verb == QLatin1String("grant-pack") && !packs.contains(pack))
            packs.append(pack);
        if (verb == QLatin1String("revoke-pack"))
            packs.removeAll(pack);
        SvrMyInfoUpdate update;
        update.set_is_update(true);
        // The full list goes out, not the change: owning a and b sends "a,b", and revoking the
        // last pack sends an empty text.
        update.set_sticker_pack_ids(packs.join(QLatin1Char(',')).toStdString());
        const QVector<int> connections = d->connectionsOf(user.uid);
        for (int own : connections)
            d->emitEvent(own, update, Svr_MyInfoUpdate);
        return QStringLiteral("%1 owns [%2]; told %3 session(s)")
            .arg(user.nickname, packs.join(QLatin1Char(',')))
            .arg(connections.size());
    }

    // gift FROM TO GIFTID ...: 49 to TO, 85 to FROM (and 45 to the room with group=G);
    // gift FROM room GIFTID group=G ...: 29 to the room.
    WorldUser sender;
    bool giftOk = false;
    // Reading past the end gives an empty word, which fails to parse, so this may come before the
    // test of the word count.
    const int giftId = words.value(2).toInt(&giftOk);
    if (words.size() < 3 || !giftOk || giftId <= 0 || !giftWordUser(d->world, words.at(0), &sender))
        return QString::fromLatin1(giftWordUsage);
    int seconds = 60;
    // Left without a value unless given, so that the events can omit the field instead of
    // reporting a price of 0.
    std::optional<int> credits;
    int groupId = 0;
    QStringList text;
    QString giftName = QStringLiteral("Gift %1").arg(giftId);
    for (const QString& word : words.mid(3)) {
        // Splits at the first equals sign; the value is all that follows it, so "name=a=b" gives
        // the name "a=b".
        const QString key = word.section(QLatin1Char('='), 0, 0);
        bool numeric = false;
        const int value = word.section(QLatin1Char('='), 1).toInt(&numeric);
        // Options end at the first word of text. In "seconds=10 hello credits=3" the duration is
        // 10 and the message is "hello credits=3".
        const bool option = word.contains(QLatin1Char('=')) && text.isEmpty();
        if (option && key == QLatin1String("seconds") && numeric)
            seconds = value;
        else if (option && key == QLatin1String("credits") && numeric)
            credits = value;
        else if (option && key == QLatin1String("group") && numeric)
            groupId = value;
        else if (option && key == QLatin1String("name") && !word.section(QLatin1Char('='), 1).isEmpty())
            giftName = word.section(QLatin1Char('='), 1);
        else if (option)
            return QString::fromLatin1(giftWordUsage);
        else
            text << word;
    }
    const QString message = text.join(QLatin1Char(' '));
    // Read once, so the receiver's gift and the sender's confirmation carry the same time.
    const std::string timestamp = std::to_string(serviceMSecsSinceEpoch());

    // Tested before the word is looked up as a user, so somebody nicknamed "room" can be given a
    // gift by uid only.
    if (words.at(1) == QLatin1String("room")) {
        if (!giftToRoom(groupId, sender.uid, giftId, giftName, message, credits))
            return QStringLiteral("error: no room with group id %1").arg(groupId);
        return QStringLiteral("gift %1 from %2 given to room %3")
            .arg(giftId)
            .arg(sender.nickname)
            .arg(groupId);
    }

    WorldUser receiver;
    // A gift to oneself is refused, also when sender and receiver are written differently, since
    // the uids are compared.
    if (!giftWordUser(d->world, words.at(1), &receiver) || receiver.uid == sender.uid)
        return QString::fromLatin1(giftWordUsage);
    // Comes before the history entry, so an unknown group ends the command with nothing stored and
    // neither user told.
    if (groupId != 0 && !giftToMember(groupId, sender.uid, receiver.uid, giftId, giftName, credits))
        return QStringLiteral("error: no room with group id %1").arg(groupId);

    // The attributes are turned into compact JSON text here and stored as a string within the
    // event's own JSON, so a reader has to parse them a second time.
    const QString attributes = QString::fromUtf8(QJsonDocument(
        QJsonObject { { QStringLiteral("vgift_id"), giftId },
            { QStringLiteral("optional_text_msg"),
                message } }).toJson(QJsonDocument::Compact));
    // Unread for the receiver, as a message is.
    const qint64 messageId = d->world.addImEvent(sender.uid, receiver.uid,
        QJsonObject { { QStringLiteral("event"),
            QJsonObject { { QStringLiteral("event"), QStringLiteral("SendVgift") },
                // The receiver, whom both sides' histories name.
                { QStringLiteral("user"),
                    QJsonObject { { QStringLiteral("uid"), receiver.uid },
                        { QStringLiteral("nick"), receiver.nickname } } },
                { QStringLiteral("attributes"), attributes } } } },
        receiver.uid);
    // Goes to the receiver's connections. It carries the id of the history entry, and so does the
    // confirmation, which ties both events to the same stored message.
    SvrSendVgift given;
    given.set_group_id(groupId);
    given.set_vgift_id(giftId);
    given.set_duration(seconds);
    given.set_sender_uid(sender.uid);
    given.set_sender_nickname(sender.nickname.toStdString());
    given.set_message_text(message.toStdString());
    given.set_vgift_name(giftName.toStdString());
    if (credits)
        given.set_vgift_credits(*credits);
    given.set_message_id(std::to_string(messageId));
    given.set_timestamp(timestamp);
    const QVector<int> receivers = d->connectionsOf(receiver.uid);
    for (int target : receivers)
        d->emitEvent(target, given, Svr_SendVgift);
    // The receiver's list entry follows with the new unread count.
    d->pushConversationEntry(receiver.uid, sender.uid);

    // The sender's side of the gift: it names the receiver and goes to all of the sender's
    // connections, so that they agree on what was sent.
    SvrSendVgiftConfirmation confirmed;
    confirmed.set_receiver_uid(receiver.uid);
    confirmed.set_group_id(groupId);
    confirmed.set_vgift_id(giftId);
    if (credits)
        confirmed.set_vgift_credits(*credits);
    confirmed.set_message_id(std::to_string(messageId));
    confirmed.set_timestamp(timestamp);
    const QVector<int> senders = d->connectionsOf(sender.uid);
    for (int target : senders)
        d->emitEvent(target, confirmed, Svr_SendVgiftConfirmation);
    // The counts are connections told, so a receiver who is offline shows as 0 while the gift
    // still waits in the history.
    return QStringLiteral("gift %1 from %2 to %3 for %4 s; told %5 and %6 session(s)")
        .arg(giftId)
        .arg(sender.nickname, receiver.nickname)
        .arg(seconds)
        .arg(receivers.size())
        .arg(senders.size());
}

} // namespace sim
