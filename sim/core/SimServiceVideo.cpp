// The camera words of the simulated service's control route, run on the relay thread.

#include "sim/core/SimService.h"
#include "sim/core/SimService_p.h"

#include "sim/core/ChatServer.h"
#include "sim/core/MediaServer.h"
#include "sim/core/World.h"
#include "sim/common/RelayFrame.h"

#include <string>

namespace sim {

namespace {

// The Lounge, where a camera word without a room acts.
constexpr int kDefaultVideoTable = 5001;
// The usage error of "size" spells this limit out as text, so the two have to change together.
constexpr int kLargestStreamSide = 4096;
// Also written out in the usage error of "fps".
constexpr int kFastestStream = 60;

// A user named by number or nickname; 0 when nobody.
int videoWordUser(const World& world, const QString& word)
{
    // A word that parses as a number is taken as the uid without a look-up in the world, so a
    // nickname made only of digits cannot be reached by name. "0" gives 0 and therefore counts as
    // nobody.
    bool numeric = false;
    const int uid = word.toInt(&numeric);
    if (numeric)
        return uid;
    WorldUser named;
    return world.userByNickname(word, &named) ? named.uid : 0;
}

} // namespace

// Each word is parsed and checked on the caller's thread, and only the change itself hops to the
// relay thread, so a bad argument never reaches the servers. Words are mostly read with value(),
// which gives an empty string past the end: a missing word then fails the checks instead of
// reading out of range.
QString SimService::videoControl(const QString& verb, const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (verb == QLatin1String("publish")) {
        const int uid = videoWordUser(world(), words.value(0));
        const QString state = words.value(1);
        // Index of the optional table word, which the optional "h264" pushes back by one: in
        // "publish 7 on 5002" the table is word 2, in "publish 7 on h264 5002" it is word 3.
        int next = 2;
        const bool h264 = words.value(next) == QLatin1String("h264");
        if (h264)
            ++next;
        WorldRoom room;
        // Only an absent table word falls back to the default table; one that is not a number
        // becomes 0 and is looked up as table 0.
        const bool roomOk = world().roomByTable(
            words.size() > next ? words.at(next).toInt() : kDefaultVideoTable, &room);
        if (uid == 0 || (state != QLatin1String("on") && state != QLatin1String("off")) || !roomOk)
            return QStringLiteral("error: publish UID|NAME on|off [h264] [TABLE]");
        bool ok = false;
        d->onRelayThread(
            [&] { ok = d->chat && d->chat->setPublishing(room.groupId, uid, state == QLatin1String("on"), h264); });
        // The two-string arg() fills %2 and %3 in one pass, so a percent sign in the state or room
        // name is not taken for a place marker.
        return ok ? QStringLiteral("%1's camera %2 in %3").arg(uid).arg(state, room.name)
                  : QStringLiteral("error: not running");
    }
    if (verb == QLatin1String("webcams")) {
        // TABLE N: that many made-up guests on camera in the room (0 to 20, the grid's most).
        bool numeric = false;
        const int count = words.value(1).toInt(&numeric);
        WorldRoom room;
        // The size check has to come first: it makes at(0) valid, and || stops there when a word
        // is missing.
        if (words.size() != 2 || !numeric || count < 0 || count > 20 || !world().roomByTable(words.at(0).toInt(), &room))
            return QStringLiteral("error: webcams TABLE N, N from 0 to 20");
        bool ok = false;
        d->onRelayThread([&] { ok = d->chat && d->chat->setWebcamGuests(room.groupId, count); });
        return ok ? QStringLiteral("%1 made-up guests on camera in %2").arg(count).arg(room.name)
                  : QStringLiteral("error: not running");
    }
    if (verb == QLatin1String("webcamrestrict")) {
        const QString state = words.value(0);
        WorldRoom room;
        const bool roomOk
            = world().roomByTable(words.size() > 1 ? words.at(1).toInt() : kDefaultVideoTable, &room);
        if ((state != QLatin1String("on") && state != QLatin1String("off")) || !roomOk)
            return QStringLiteral("error: webcamrestrict on|off [TABLE]");
        bool ok = false;
        // "on" switches the restriction on, not the cameras, which is why the answer below says
        // "closed" for it.
        d->onRelayThread(
            [&] { ok = d->chat && d->chat->setWebcamRestricted(room.groupId, state == QLatin1String("on")); });
        return ok ? QStringLiteral("cameras in %1 %2 to restricted members")
                        .arg(room.name, state == QLatin1String("on") ? "closed" : "open")
                  : QStringLiteral("error: not running");
    }
    if (verb == QLatin1String("move")) {
        const int uid = videoWordUser(world(), words.value(0));
        if (uid == 0)
            return QStringLiteral("error: move UID|NAME");
        int told = 0;
        // Unlike the words above, a missing chat server is no error here: it reads as 0 viewer
        // sessions told. "size" and "fps" count their video engines the same way.
        d->onRelayThread([&] { told = d->chat ? d->chat->movePublisher(uid) : 0; });
        return QStringLiteral("%1's stream moved for %2 viewer session(s)").arg(uid).arg(told);
    }
    if (verb == QLatin1String("size")) {
        const int uid = videoWordUser(world(), words.value(0));
        bool wide = false;
        bool high = false;
        const int width = words.value(1).toInt(&wide);
        const int height = words.value(2).toInt(&high);
        // Both sides must be given as whole numbers: "size 7 640" leaves the third word empty, so
        // `high` is false and the usage error comes back.
        if (uid == 0 || !wide || !high || width < 1 || height < 1 || width > kLargestStreamSide
            || height > kLargestStreamSide)
            return QStringLiteral("error: size UID|NAME W H, sides from 1 to 4096");
        int told = 0;
        d->onRelayThread([&] { told = d->media ? d->media->resizeStream(uid, width, height) : 0; });
        return QStringLiteral("%1's stream at %2x%3 in %4 video engine(s)").arg(uid).arg(width).arg(height).arg(told);
    }
    if (verb == QLatin1String("fps")) {
        bool numeric = false;
        const int rate = words.value(0).toInt(&numeric);
        if (words.size() != 1 || !numeric || rate < 1 || rate > kFastestStream)
            return QStringLiteral("error: fps N, from 1 to 60");
        // The rate is the stand-in engine's own: no event of the protocol carries it.
        int told = 0;
        // Goes straight to the relay's video channel as a text line, "fps 30" for a rate of 30,
        // passing by both the chat and the media server.
        d->onRelayThread([&] {
            told = d->relay ? d->relay->sendControlLine(
                                  static_cast<int>(RelayChannel::Video), "fps " + std::to_string(rate))
                            : 0;
        });
        return QStringLiteral("streams at %1 pictures a second in %2 video engine(s)").arg(rate).arg(told);
    }
    return QString();
}

} // namespace sim
