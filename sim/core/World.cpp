/*
 * Holds the simulated service's state: users, rooms, categories, private conversations, issued
 * tokens, status codes and uploaded pictures. A JSON fixture fills it, and each successful or
 * failed load first drops what was there. Lookups hand out copies and changes go through methods
 * that find the record again by id, so callers work outside the mutex that guards the shared
 * state. Room lines and private messages draw their ids from one rising counter, which is what
 * lets read markers and cleared marks be plain message ids. A conversation is stored once per pair
 * of users, smaller uid as "low", with counters for each side.
 */
#include "sim/core/World.h"
#include "sim/core/ServiceClock.h"
#include "sim/core/World_p.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>
#include <mutex>

namespace sim {

// Hashes the candidate with the stored salt and compares digests. A record without a digest
// matches nothing, not even an empty secret, so an account or room with no secret set has to be
// recognised before asking here.
bool SaltedHash::matches(const QString& secret) const
{
    if (sha256.isEmpty())
        return false;
    const QByteArray candidate = World::makeHash(secret, salt).sha256;
    // The loop below indexes both arrays by the candidate's length, so unequal lengths have to be
    // turned away first.
    if (candidate.size() != sha256.size())
        return false;
    // No early exit: the time taken says nothing about how much matched.
    unsigned char diff = 0;
    // Differing bits are gathered with OR, so diff ends at 0 exactly when each pair of bytes was
    // equal.
    for (int i = 0; i < candidate.size(); ++i)
        diff |= static_cast<unsigned char>(candidate[i] ^ sha256[i]);
    return diff == 0;
}

// Takes no lock itself: the callers already hold the mutex, which is not recursive. The upload
// counter is left running, so pictures added after a reload still get higher order numbers than
// earlier ones.
void WorldPrivate::clear()
{
    privateRooms.clear();
    historyTokens.clear();
    statusCodes.clear();
    uploadedPictures.clear();
    users.clear();
    rooms.clear();
    categories.clear();
    conversations.clear();
    // Ids handed out after this start at 1001, unless a successful load puts its own counter in
    // place.
    lastMessageId = 1000;
}

World::World()
    : d(std::make_unique<WorldPrivate>())
{
}

// Gives the same token for the same user and group until the next load, by searching the issued
// ones before making another. The caller must hold the mutex. Group 0 stands for the user's
// private messages.
QString WorldPrivate::historyToken(int uid, int groupId)
{
    for (auto it = historyTokens.cbegin(); it != historyTokens.cend(); ++it) {
        if (it->uid == uid && it->groupId == groupId)
            return it.key();
    }
    // 16 bytes from the system generator become 32 hex digits, which can travel in a header or URL
    // without escaping.
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    const QString token = QString::fromLatin1(bytes.toHex());
    historyTokens.insert(token, HistoryTokenOwner { uid, groupId });
    return token;
}
World::~World() = default;

// Hands out the object itself, not a copy, and does not take the mutex. A reload empties that
// object in place rather than replacing it, so a reference kept by a caller stays valid as long as
// the World lives.
PrivateRooms& World::privateRooms()
{
    return d->privateRooms;
}

// The digest covers the salt bytes followed by the secret in UTF-8. Fixture digests are compared
// with this result, so changing the order or the encoding would make each stored password, answer
// and lockword stop matching.
SaltedHash World::makeHash(const QString& secret, const QByteArray& salt)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(secret.toUtf8());
    return SaltedHash { salt, hash.result() };
}

// Marks one stored line as revised and stamps it with the service clock. The line stays in the
// history whatever the action is, and its text is replaced for "edit" alone; for other actions
// newText is ignored. Returns false when the group or the line id is unknown.
bool World::reviseRoomLine(int groupId, qint64 id, const QString& action, const QString& newText)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (WorldRoom& r : d->rooms) {
        if (r.groupId != groupId)
            continue;
        for (WorldLine& line : r.history) {
            if (line.id != id)
                continue;
            line.revision = action;
            line.revisionMs = serviceMSecsSinceEpoch();
            if (action == QLatin1String("edit"))
                line.text = newText;
            return true;
        }
    }
    return false;
}

// An unknown group is passed over without a sign to the caller, unlike the setters here that
// return bool.
void World::setRoomTopic(int groupId, const QString& topic)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (WorldRoom& r : d->rooms) {
        if (r.groupId == groupId)
            r.topic = topic;
    }
}

// Finds the room by table id, not by group id as the neighbouring setters do. The count stops at
// zero: with 0 followers, a change of -1 leaves 0.
void World::addRoomFollower(int tableId, int change)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (WorldRoom& r : d->rooms) {
        if (r.tableId == tableId)
            r.followers = std::max(0, r.followers + change);
    }
}

// True means the room was found, not that the flag changed; setting the value it already has also
// returns true.
bool World::setRoomTextRestricted(int groupId, bool restricted)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (WorldRoom& r : d->rooms) {
        if (r.groupId == groupId) {
            r.textRestricted = restricted;
            return true;
        }
    }
    return false;
}

// Negative counts are stored as 0. An unknown group changes nothing.
void World::setRoomLiveCounts(int groupId, int visitors, int publishers)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (WorldRoom& r : d->rooms) {
        if (r.groupId == groupId) {
            r.liveVisitors = std::max(0, visitors);
            r.livePublishers = std::max(0, publishers);
        }
    }
}

// Stores the size asked for, with negatives raised to 0, and reports whether the room exists. No
// users are created here.
bool World::setRoomCrowd(int groupId, int count)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (WorldRoom& r : d->rooms) {
        if (r.groupId == groupId) {
            r.crowd = std::max(0, count);
            return true;
        }
    }
    return false;
}

QString World::roomHistoryToken(int uid, int groupId)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->historyToken(uid, groupId);
}

// Uses group 0 as the key for private messages. That cannot collide with a room, since loading
// refuses group ids below 1.
QString World::imHistoryToken(int uid)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->historyToken(uid, 0);
}

// Resolves a token to the user and group it was issued for. On false, out is left as it was; on
// true, a groupId of 0 means the token is for private messages.
bool World::historyTokenOwner(const QString& token, HistoryTokenOwner* out) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto it = d->historyTokens.constFind(token);
    if (it == d->historyTokens.cend())
        return false;
    *out = it.value();
    return true;
}

// Gives both directions of a conversation the same key: the smaller uid fills the upper 32 bits,
// the larger one the lower. For 7 and 3, as for 3 and 7, that is (3 << 32) | 7 = 12884901895.
quint64 World::conversationKey(int a, int b)
{
    // The step through quint32 keeps a negative id from being sign-extended over the other half of
    // the key.
    const auto low = static_cast<quint64>(static_cast<quint32>(std::min(a, b)));
    const auto high = static_cast<quint64>(static_cast<quint32>(std::max(a, b)));
    return (low << 32) | high;
}

namespace {

// What a fixture room's "directory" object sets apart from the live room.
void readDirectoryFields(const QJsonObject& o, WorldRoom* r)
{
    // -1 records that the fixture gave no number, which differs from a given 0. A room without a
    // "directory" object arrives here as an empty object and gets these defaults, online among
    // them.
    r->directoryMembers = o.value(QLatin1String("members")).toInt(-1);
    r->directoryPublishers = o.value(QLatin1String("publishers")).toInt(-1);
    r->subscription = o.value(QLatin1String("subscription")).toString();
    r->subColor = o.value(QLatin1String("sub_color")).toString();
    r->lockKeyMissing = o.value(QLatin1String("no_lock_key")).toBool();
    r->online = o.value(QLatin1String("online")).toBool(true);
    r->lastActivitySecondsAgo = o.value(QLatin1String("last_activity_s_ago")).toInt(-1);
}

// Lenient by design of the JSON calls: a missing or non-array value gives an empty list, and an
// element that is not a number becomes 0 instead of an error.
QVector<int> intList(const QJsonValue& value)
{
    QVector<int> out;
    for (const QJsonValue& v : value.toArray())
        out.push_back(v.toInt());
    return out;
}

// An absent or null value is accepted and leaves out untouched, meaning no secret. Anything else
// must be an object with both parts, so a password written as a plain string in the fixture is
// refused with an error instead of being silently ignored.
bool readHash(const QJsonValue& value, SaltedHash* out, QString* error, const QString& where)
{
    if (value.isUndefined() || value.isNull())
        return true;
    const QJsonObject o = value.toObject();
    const QByteArray salt = QByteArray::fromHex(o.value(QLatin1String("salt")).toString().toLatin1());
    const QByteArray digest = QByteArray::fromHex(o.value(QLatin1String("sha256")).toString().toLatin1());
    // A SHA-256 digest is 32 bytes, hence 64 hex digits. A digest of another length could never
    // match later, so it is reported at load time.
    if (salt.isEmpty() || digest.size() != 32) {
        *error = where + QLatin1String(": a secret needs a hex \"salt\" and a 64-digit hex \"sha256\"");
        return false;
    }
    *out = SaltedHash { salt, digest };
    return true;
}

// Numbers the lines from the caller's counter in array order and leaves that counter at the last
// id used. Passing the same counter for each history keeps ids unique across rooms and
// conversations.
QVector<WorldLine> readLines(const QJsonArray& array, qint64* lastId)
{
    QVector<WorldLine> out;
    for (const QJsonValue& v : array) {
        const QJsonObject o = v.toObject();
        WorldLine line;
        line.id = ++*lastId;
        line.uid = o.value(QLatin1String("uid")).toInt();
        line.text = o.value(QLatin1String("text")).toString();
        // Read as a double because milliseconds since 1970 do not fit in an int; a double holds
        // whole numbers exactly up to 2^53, far beyond present dates.
        line.timestampMs = static_cast<qint64>(o.value(QLatin1String("timestamp")).toDouble());
        line.color = o.value(QLatin1String("color")).toString();
        line.revision = o.value(QLatin1String("revision")).toString();
        // The fixture gives no separate time for a revision, so a revised line takes its own time,
        // and 0 marks a line that was never revised.
        line.revisionMs = line.revision.isEmpty() ? 0 : line.timestampMs;
        line.record = o.value(QLatin1String("record")).toObject();
        out.push_back(line);
    }
    return out;
}

// 32 random hex digits, made anew for each user on each load, so a key remembered from before a
// reload no longer belongs to anyone.
QString newLoginKey()
{
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toHex());
}

// The fixture's private history carries the dates it was written on, and recent lists keep only
// the last days: move it up so its newest line is an hour old, spacing and order unchanged.
void moveConversationsUpToNow(QVector<WorldConversation>& conversations)
{
    qint64 newest = 0;
    for (const WorldConversation& c : conversations) {
        for (const WorldLine& line : c.messages)
            newest = std::max(newest, line.timestampMs);
    }
    const qint64 target = serviceMSecsSinceEpoch() - 3600 * 1000;
    // Nothing to move when there are no dated lines (newest stays 0), and lines already less than
    // an hour old are never pushed back in time.
    if (newest <= 0 || newest >= target)
        return;
    // One shift serves all conversations, which keeps the gaps between them too. If the newest
    // line is 5 days old, each dated line moves up by 4 days and 23 hours.
    const qint64 shift = target - newest;
    for (WorldConversation& c : conversations) {
        for (WorldLine& line : c.messages) {
            // 0 means no date here and no revision below; adding the shift would turn either into
            // a bogus time in the past.
            if (line.timestampMs > 0)
                line.timestampMs += shift;
            if (line.revisionMs > 0)
                line.revisionMs += shift;
        }
    }
}

} // namespace

// Reads the file and leaves the locking to loadFromJson, which takes the mutex itself. An
// unreadable file empties the world just as a bad fixture does, so a failed load never leaves the
// old state behind. error must point to a string.
bool World::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        // Locked in this branch alone: holding the mutex across the call below would deadlock, as
        // it is not recursive.
        std::lock_guard<std::mutex> lock(d->mutex);
        d->clear();
        return false;
    }
    return loadFromJson(file.readAll(), error);
}

// Builds the new state in a local object and moves it over at the very end. The old state is
// cleared before anything is checked, so an error at any point leaves an empty world, never a
// half-filled one. Sections are read in a fixed order and the first fault found ends the load.
bool World::loadFromJson(const QByteArray& json, QString* error)
{
    QJsonParseError parseError {};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    std::lock_guard<std::mutex> lock(d->mutex);
    // Also drops private rooms, history tokens, status codes and uploaded pictures, which the
    // fixture does not fill again.
    d->clear();
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = QStringLiteral("fixture is not a JSON object: %1 at %2")
                     .arg(parseError.errorString())
                     .arg(parseError.offset);
        return false;
    }
    const QJsonObject root = doc.object();
    // Not visible to other threads, so it can be filled without regard to readers; its
    // lastMessageId runs on through the rooms and then the conversations.
    WorldPrivate loaded;

    for (const QJsonValue& v : root.value(QLatin1String("users")).toArray()) {
        const QJsonObject o = v.toObject();
        WorldUser u;
        u.uid = o.value(QLatin1String("uid")).toInt();
        u.nickname = o.value(QLatin1String("nickname")).toString();
        u.serviceAccount = o.value(QLatin1String("service")).toBool();
        // Ids the protocol reserves would be misread by the client, unless they are the service's.
        static const int reserved[] = { 1, 2, 10, 11, 28 };
        // Compared with the service flag below, so both mismatches are refused: uid 10 without
        // "service", and uid 1000 with it.
        const bool reservedId
            = std::find(std::begin(reserved), std::end(reserved), u.uid) != std::end(reserved);
        if (u.uid <= 0 || reservedId != u.serviceAccount || u.nickname.isEmpty()) {
            *error = QStringLiteral(
                "user %1 \"%2\": needs a nickname, and a reserved uid exactly when it is a service account")
                         .arg(u.uid)
                         .arg(u.nickname);
            return false;
        }
        // Nicknames are compared without regard to case because userByNickname looks them up that
        // way; "Ann" and "ANN" would otherwise hide one another.
        for (const WorldUser& other : loaded.users) {
            if (other.uid == u.uid || other.nickname.compare(u.nickname, Qt::CaseInsensitive) == 0) {
                *error = QStringLiteral("user %1 \"%2\" is defined twice").arg(u.uid).arg(u.nickname);
                return false;
            }
        }
        u.email = o.value(QLatin1String("email")).toString();
        if (!readHash(o.value(QLatin1String("password")), &u.password, error, u.nickname))
            return false;
        // The key does not come from the fixture; clients have to get the current one after each
        // load.
        u.loginKey = newLoginKey();
        u.nameColor = o.value(QLatin1String("name_color")).toString();
        u.serviceTier = o.value(QLatin1String("service_tier")).toInt(2);
        u.serviceTierName = o.value(QLatin1String("service_tier_name")).toString();
        u.achievementLevel = o.value(QLatin1String("achievement_level")).toInt();
        u.showAds = o.value(QLatin1String("show_ads")).toBool();
        u.adultRoomsAllowed = o.value(QLatin1String("adult_rooms_allowed")).toBool(true);
        u.restrictedRoomsAllowed = o.value(QLatin1String("restricted_rooms_allowed")).toBool(true);
        u.bigSpenderTier = o.value(QLatin1String("big_spender_tier")).toInt();
        u.credits = o.value(QLatin1String("credits")).toInt();
        u.checkInStreak = std::max(0, o.value(QLatin1String("check_in_streak")).toInt());
        u.flair = o.value(QLatin1String("flair")).toString();
        u.pictureName = o.value(QLatin1String("picture")).toString();
        u.statusMessage = o.value(QLatin1String("status_message")).toString();
        u.buddies = intList(o.value(QLatin1String("buddies")));
        u.blocked = intList(o.value(QLatin1String("blocked")));
        u.ownRoomTableId = o.value(QLatin1String("own_room")).toInt();
        u.alwaysAccept = o.value(QLatin1String("always_accept")).toBool();
        u.role = o.value(QLatin1String("role")).toInt();
        u.twoStepPhone = o.value(QLatin1String("two_step_phone")).toString();
        u.secretQuestion = o.value(QLatin1String("secret_question")).toString();
        if (!readHash(o.value(QLatin1String("secret_answer")), &u.secretAnswer, error, u.nickname))
            return false;
        const QJsonValue bot = o.value(QLatin1String("bot"));
        // The presence of the object is what makes a user a bot: an empty {} is enough, and gives
        // empty replies and an interval of 0.
        if (bot.isObject()) {
            const QJsonObject b = bot.toObject();
            u.isBot = true;
            u.bot.imReply = b.value(QLatin1String("im_reply")).toString();
            u.bot.greeting = b.value(QLatin1String("greeting")).toString();
            for (const QJsonValue& line : b.value(QLatin1String("room_lines")).toArray())
                u.bot.roomLines.push_back(line.toString());
            u.bot.sayEveryMs = std::max(0, b.value(QLatin1String("say_every_ms")).toInt());
        }
        loaded.users.push_back(u);
    }

    for (const QJsonValue& v : root.value(QLatin1String("categories")).toArray()) {
        const QJsonObject o = v.toObject();
        WorldCategory c;
        c.id = o.value(QLatin1String("id")).toInt();
        c.name = o.value(QLatin1String("name")).toString();
        c.adult = o.value(QLatin1String("adult")).toBool();
        c.isVirtual = o.value(QLatin1String("virtual")).toBool();
        for (const QJsonValue& s : o.value(QLatin1String("subcategories")).toArray()) {
            const QJsonObject so = s.toObject();
            c.subcategories.push_back({ so.value(QLatin1String("id")).toInt(),
                so.value(QLatin1String("name")).toString(), so.value(QLatin1String("adult")).toBool() });
        }
        loaded.categories.push_back(c);
    }

    for (const QJsonValue& v : root.value(QLatin1String("rooms")).toArray()) {
        const QJsonObject o = v.toObject();
        WorldRoom r;
        r.tableId = o.value(QLatin1String("table_id")).toInt();
        // The bound checked below follows from the port rule: 30000 + 35535 = 65535, the highest
        // port number there is.
        r.groupId = o.value(QLatin1String("group_id")).toInt();
        r.name = o.value(QLatin1String("name")).toString();
        // Voice ports are 30000 + group id.
        if (r.tableId <= 0 || r.groupId <= 0 || r.groupId > 35535 || r.name.isEmpty()) {
            *error = QStringLiteral("room %1: needs table_id, group_id (1..35535) and name").arg(r.tableId);
            return false;
        }
        r.category = o.value(QLatin1String("category")).toInt();
        r.subcategory = o.value(QLatin1String("subcategory")).toInt();
        r.rating = o.value(QLatin1String("rating")).toString(QStringLiteral("G"));
        r.ownerUid = o.value(QLatin1String("owner")).toInt();
        r.admins = intList(o.value(QLatin1String("admins")));
        r.topic = o.value(QLatin1String("topic")).toString();
        r.audioChannels = o.value(QLatin1String("audio_channels")).toInt(1);
        r.micTimerSeconds = o.value(QLatin1String("mic_timer_seconds")).toInt();
        r.banMaximum = o.value(QLatin1String("ban_maximum")).toInt(50);
        r.bannedUids = intList(o.value(QLatin1String("banned")));
        r.bouncedUids = intList(o.value(QLatin1String("bounced")));
        r.imageName = o.value(QLatin1String("image_name")).toString();
        if (!readHash(o.value(QLatin1String("lockword")), &r.lockword, error, r.name))
            return false;
        r.residents = intList(o.value(QLatin1String("residents")));
        r.talkers = intList(o.value(QLatin1String("talkers")));
        // Must come before the read markers, which are turned into the ids given out here.
        r.history = readLines(o.value(QLatin1String("history")).toArray(), &loaded.lastMessageId);
        r.keepsHistory = o.value(QLatin1String("keeps_history")).toBool(true);
        const QJsonObject markers = o.value(QLatin1String("read_markers")).toObject();
        for (auto it = markers.begin(); it != markers.end(); ++it) {
            // The fallback of -1 makes a value that is not a number fail the range check instead
            // of passing as the first line.
            const int place = it.value().toInt(-1);
            if (place < 0 || place >= r.history.size()) {
                *error
                    = QStringLiteral("room %1: read marker of %2 outside its history").arg(r.name, it.key());
                return false;
            }
            // From here on the marker is a message id, comparable with lines added later.
            r.readMarkers.insert(it.key().toInt(), r.history.at(place).id);
        }
        r.textRestricted = o.value(QLatin1String("text_restricted")).toBool(false);
        r.achievementLevel = o.value(QLatin1String("achievement_level")).toInt();
        r.followers = o.value(QLatin1String("followers_count")).toInt();
        readDirectoryFields(o.value(QLatin1String("directory")).toObject(), &r);
        loaded.rooms.push_back(r);
    }

    // Rows of directory rooms made from a pattern, for long lists: "count" rooms numbered from
    // "first_table_id"/"first_group_id", named "name" with %1 for the number (from 1), their members,
    // publishers and achievement levels varied by the number.
    for (const QJsonValue& v : root.value(QLatin1String("room_series")).toArray()) {
        const QJsonObject o = v.toObject();
        const int count = o.value(QLatin1String("count")).toInt();
        const int firstTable = o.value(QLatin1String("first_table_id")).toInt();
        const int firstGroup = o.value(QLatin1String("first_group_id")).toInt();
        // The last group id given is first_group_id + count - 1, so the sum check keeps the series
        // inside the port range that single rooms are held to.
        if (count < 1 || count > 5000 || firstTable <= 0 || firstGroup <= 0 || firstGroup + count > 35535) {
            *error = QStringLiteral("room series: needs count (1..5000), first_table_id and first_group_id");
            return false;
        }
        // Repeated entries set the mix: over five rooms in a row, three are G, one R and one A.
        // The index is n % 5, so room 1 is G, room 2 R and room 4 A.
        const QStringList ratings { QStringLiteral("G"), QStringLiteral("G"), QStringLiteral("R"),
            QStringLiteral("G"), QStringLiteral("A") };
        const QStringList subscriptions { QString(), QStringLiteral("zodare"), QStringLiteral("zuzuraro"),
            QStringLiteral("vuzoz") };
        for (int n = 1; n <= count; ++n) {
            WorldRoom r;
            r.tableId = firstTable + n - 1;
            r.groupId = firstGroup + n - 1;
            // The pattern needs %1 in "name" for the rooms to be told apart by name.
            r.name = o.value(QLatin1String("name")).toString().arg(n);
            r.category = o.value(QLatin1String("category")).toInt();
            r.subcategory = o.value(QLatin1String("subcategory")).toInt();
            r.rating = ratings.at(n % ratings.size());
            r.imageName = QStringLiteral("%1.png").arg(r.tableId);
            // Steps through 0 to 10 out of order, so that sorting by level has something to do:
            // rooms 1, 2 and 3 get 7, 3 and 10.
            r.achievementLevel = (n * 7) % 11;
            r.followers = n * 3;
            // Each sixth room is empty and the others have 1 to 40 members: room 1 gets 13 + 1 =
            // 14, room 3 gets 39 + 1 = 40, room 6 gets 0.
            r.directoryMembers = n % 6 == 0 ? 0 : (n * 13) % 40 + 1;
            r.directoryPublishers = n % 5;
            // Room 4 and its multiples take the empty entry, that is, no subscription.
            r.subscription = subscriptions.at(n % subscriptions.size());
            // Subscription colours go by the codes of the colour legend the chat service announces.
            r.subColor = n % 4 == 1 ? QString::number(n / 4 % 3 + 1) : QString();
            // Rooms 9, 18 and so on are offline; the last activity below lies n minutes back, so
            // higher numbers look staler.
            r.online = n % 9 != 0;
            r.lastActivitySecondsAgo = 60 * n;
            r.history = {};
            loaded.rooms.push_back(r);
        }
    }

    for (const QJsonValue& v : root.value(QLatin1String("conversations")).toArray()) {
        const QJsonObject o = v.toObject();
        // Order in the fixture does not matter: the pair is sorted into low and high below, the
        // form the other methods search by.
        const QVector<int> pair = intList(o.value(QLatin1String("users")));
        if (pair.size() != 2 || pair[0] == pair[1]) {
            *error = QStringLiteral("a conversation needs two different users");
            return false;
        }
        WorldConversation c;
        c.low = std::min(pair[0], pair[1]);
        c.high = std::max(pair[0], pair[1]);
        c.messages = readLines(o.value(QLatin1String("messages")).toArray(), &loaded.lastMessageId);
        // Counters and pending flags are keyed by uid written as text, for instance {"43": 2}; a
        // side that is not named gets 0 or false.
        const QJsonObject unread = o.value(QLatin1String("unread")).toObject();
        c.unreadLow = unread.value(QString::number(c.low)).toInt();
        c.unreadHigh = unread.value(QString::number(c.high)).toInt();
        const QJsonObject pending = o.value(QLatin1String("pending")).toObject();
        c.pendingLow = pending.value(QString::number(c.low)).toBool();
        c.pendingHigh = pending.value(QString::number(c.high)).toBool();
        loaded.conversations.push_back(c);
    }
    // Done once all conversations are read, since the shift depends on the newest line among them.
    // Room histories keep their fixture dates.
    moveConversationsUpToNow(loaded.conversations);

    // Moved member by member because the target's mutex is locked at this moment and a std::mutex
    // cannot be moved or assigned.
    d->users = std::move(loaded.users);
    d->rooms = std::move(loaded.rooms);
    d->categories = std::move(loaded.categories);
    d->conversations = std::move(loaded.conversations);
    // Carried over last so that new messages get ids above those of the fixture's lines.
    d->lastMessageId = loaded.lastMessageId;
    return true;
}

// Returns a snapshot: later changes in the world do not show in it, and editing it changes nothing
// here. The same holds for the other getters.
QVector<WorldUser> World::users() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->users;
}

QVector<WorldRoom> World::rooms() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->rooms;
}

QVector<WorldCategory> World::categories() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->categories;
}

// A user may be on either side of a pair, so both ends are compared. Conversations the user has
// cleared are included; the cut-off comes from imClearedUpTo.
QVector<WorldConversation> World::conversationsOf(int uid) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    QVector<WorldConversation> out;
    for (const WorldConversation& c : d->conversations) {
        if (c.low == uid || c.high == uid)
            out.push_back(c);
    }
    return out;
}

bool World::user(int uid, WorldUser* out) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const WorldUser& u : d->users) {
        if (u.uid == uid) {
            *out = u;
            return true;
        }
    }
    return false;
}

// Ignores case, in step with the duplicate checks at load and in addUser, so at most one user can
// match.
bool World::userByNickname(const QString& nickname, WorldUser* out) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const WorldUser& u : d->users) {
        if (u.nickname.compare(nickname, Qt::CaseInsensitive) == 0) {
            *out = u;
            return true;
        }
    }
    return false;
}

// Registers a user under the next free id, or returns false without changing anything when the
// nickname is taken in any case. out receives the stored user with its new login key.
bool World::addUser(const QString& nickname, const QString& email, WorldUser* out)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Starting at 1000 keeps new ids clear of the reserved low ones: with uids 43 and 1005 present
    // the next is 1006, and with nothing above 1000 it is 1001.
    int uid = 1000;
    for (const WorldUser& u : d->users) {
        if (u.nickname.compare(nickname, Qt::CaseInsensitive) == 0)
            return false;
        // Crowd users have ids from kCrowdUidBase up; counting them would push ordinary users into
        // that range.
        if (u.uid < kCrowdUidBase)
            uid = std::max(uid, u.uid);
    }
    WorldUser user;
    user.uid = uid + 1;
    user.nickname = nickname;
    user.email = email;
    user.loginKey = newLoginKey();
    user.nameColor = QStringLiteral("#1e88e5");
    d->users.append(user);
    *out = user;
    return true;
}

bool World::roomByTable(int tableId, WorldRoom* out) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const WorldRoom& r : d->rooms) {
        if (r.tableId == tableId) {
            *out = r;
            return true;
        }
    }
    return false;
}

bool World::roomByGroup(int groupId, WorldRoom* out) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const WorldRoom& r : d->rooms) {
        if (r.groupId == groupId) {
            *out = r;
            return true;
        }
    }
    return false;
}

// One-sided: the buddy's own list is not touched. Returns true just when the list grew, so adding
// oneself, an unknown user or someone already listed gives false.
bool World::addBuddy(int uid, int buddy)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const bool exists
        = std::any_of(d->users.begin(), d->users.end(), [&](const WorldUser& u) { return u.uid == buddy; });
    for (WorldUser& u : d->users) {
        if (u.uid == uid && exists && buddy != uid && !u.buddies.contains(buddy)) {
            u.buddies.push_back(buddy);
            return true;
        }
    }
    return false;
}

// The result tells whether the list changed: blocking someone already blocked, or unblocking
// someone who was not, gives false. The buddy list is left alone.
bool World::setBlocked(int uid, int other, bool blocked)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const bool exists
        = std::any_of(d->users.begin(), d->users.end(), [&](const WorldUser& u) { return u.uid == other; });
    for (WorldUser& u : d->users) {
        if (u.uid != uid || !exists || other == uid)
            continue;
        if (!blocked)
            return u.blocked.removeAll(other) > 0;
        if (u.blocked.contains(other))
            return false;
        u.blocked.push_back(other);
        return true;
    }
    return false;
}

// Does not ask whether the buddy still exists as a user, so a leftover entry can be removed as
// well.
bool World::removeBuddy(int uid, int buddy)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (WorldUser& u : d->users) {
        if (u.uid == uid)
            return u.buddies.removeAll(buddy) > 0;
    }
    return false;
}

// Reserves an id from the counter that stored lines use, for messages that are not kept here; the
// number is not given out again while this state lasts.
qint64 World::nextMessageId()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return ++d->lastMessageId;
}

// The id is drawn before the room is looked up. For an unknown group it is still returned and used
// up, but no line is stored.
qint64 World::addRoomLine(int groupId, int uid, const QString& text, const QString& color)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const qint64 id = ++d->lastMessageId;
    for (WorldRoom& r : d->rooms) {
        if (r.groupId == groupId) {
            // The initialiser fills the fields by position: id, uid, text, time, colour, revision,
            // revision time. Reordering WorldLine's fields would shift the values here and in the
            // private-message methods.
            r.history.push_back({ id, uid, text, serviceMSecsSinceEpoch(), color, QString(), 0 });
            break;
        }
    }
    return id;
}

// Adds a line written by other to uid, with a date of the caller's choice, creating the
// conversation if needed. The line goes to the end with the newest id even when its date is older.
// unread replaces uid's counter rather than adding to it.
void World::addDatedImLine(int uid, int other, const QString& text, qint64 timestampMs, int unread)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const WorldLine line { ++d->lastMessageId, other, text, timestampMs, QString(), QString(), 0 };
    const int low = std::min(uid, other);
    const int high = std::max(uid, other);
    auto it = std::find_if(d->conversations.begin(), d->conversations.end(),
        [&](const WorldConversation& c) { return c.low == low && c.high == high; });
    if (it == d->conversations.end()) {
        WorldConversation c;
        c.low = low;
        c.high = high;
        d->conversations.push_back(c);
        // Appending may move the storage, which makes the old iterator invalid, so it is taken
        // again from the end.
        it = d->conversations.end() - 1;
    }
    it->messages.push_back(line);
    (uid == low ? it->unreadLow : it->unreadHigh) = std::max(0, unread);
}

// Lowers uid's unread counter for the talk with other; the other side's counter stays. Without
// upTo all is read. Returns true when the conversation exists, even if the counter did not change.
bool World::markImRead(int uid, int other, std::optional<qint64> upTo)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const int low = std::min(uid, other);
    const int high = std::max(uid, other);
    for (WorldConversation& c : d->conversations) {
        if (c.low == low && c.high == high) {
            int& unread = uid == low ? c.unreadLow : c.unreadHigh;
            if (!upTo) {
                unread = 0;
                return true;
            }
            // What came after the marker stays unread (a marker sent late does not read it).
            const int after = int(std::count_if(c.messages.begin(), c.messages.end(),
                [other, upTo](const WorldLine& line) { return line.uid == other && line.id > *upTo; }));
            unread = std::min(unread, after);
            return true;
        }
    }
    return false;
}

// Removes the shared record, so it is gone for both users along with its counters and cleared
// marks. To hide it from one side alone there is clearImHistory.
bool World::removeConversation(int uid, int other)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const int low = std::min(uid, other);
    const int high = std::max(uid, other);
    const auto before = d->conversations.size();
    d->conversations.erase(std::remove_if(d->conversations.begin(), d->conversations.end(),
                               [&](const WorldConversation& c) { return c.low == low && c.high == high; }),
        d->conversations.end());
    return d->conversations.size() != before;
}

// Marks a private message as revised, by the same rule as reviseRoomLine: the text changes for
// "edit" alone. author limits who may do it, 0 meaning no limit. out must be valid and receives
// the line as it stands after the change.
bool World::reviseImLine(
    int uid, int other, qint64 id, int author, const QString& action, const QString& newText, WorldLine* out)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const int low = std::min(uid, other);
    const int high = std::max(uid, other);
    for (WorldConversation& c : d->conversations) {
        if (c.low != low || c.high != high)
            continue;
        for (WorldLine& line : c.messages) {
            if (line.id != id)
                continue;
            // Ids are unique, so once the line is found under another author there is no point in
            // searching on.
            if (author != 0 && line.uid != author)
                return false;
            line.revision = action;
            line.revisionMs = serviceMSecsSinceEpoch();
            if (action == QLatin1String("edit"))
                line.text = newText;
            *out = line;
            return true;
        }
    }
    return false;
}

// Deletes nothing: it notes the highest message id so far as the cleared mark, for uid's side or
// for both. Messages that come later have higher ids and lie beyond the mark. Returns the mark, or
// 0 when there is no conversation or it is empty.
qint64 World::clearImHistory(int uid, int other, bool forBoth)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const int low = std::min(uid, other);
    const int high = std::max(uid, other);
    for (WorldConversation& c : d->conversations) {
        if (c.low != low || c.high != high || c.messages.isEmpty())
            continue;
        // The largest id is searched for instead of trusting the last position. The list is known
        // not to be empty here, so the result can be dereferenced.
        const qint64 last
            = std::max_element(c.messages.cbegin(), c.messages.cend(), [](const auto& a, const auto& b) {
                  return a.id < b.id;
              })->id;
        // Either end may be the one asking: for uid 50 and other 90, uid is the low side and,
        // without forBoth, clearedHigh keeps its value.
        if (forBoth || uid == low)
            c.clearedLow = last;
        if (forBoth || uid == high)
            c.clearedHigh = last;
        return last;
    }
    return 0;
}

// Kept apart from the user records, so the uid is not checked and a later code replaces the
// earlier one.
void World::setStatusCode(int uid, int code)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->statusCodes.insert(uid, code);
}

// An empty result means no code was set since the last load, which a caller can tell apart from a
// code of 0.
std::optional<int> World::statusCode(int uid) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const auto it = d->statusCodes.constFind(uid);
    return it == d->statusCodes.constEnd() ? std::nullopt : std::optional<int>(*it);
}

void World::addUploadedPicture(const QString& uuid, const UploadedPicture& picture)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // A long session's pictures are kept up to a bound; the oldest are forgotten first.
    constexpr int kept = 200;
    // A uuid already present is overwritten and adds no entry, so nothing has to make room for it.
    if (d->uploadedPictures.size() >= kept && !d->uploadedPictures.contains(uuid)) {
        // Entries are found by uuid, not by age, so the oldest is searched for by its order
        // number.
        auto oldest = d->uploadedPictures.begin();
        for (auto it = d->uploadedPictures.begin(); it != d->uploadedPictures.end(); ++it) {
            if (it->order < oldest->order)
                oldest = it;
        }
        d->uploadedPictures.erase(oldest);
    }
    UploadedPicture stored = picture;
    // The order is assigned here whatever the caller put in it. Storing a uuid again gives it a
    // fresh number and makes it the newest.
    stored.order = ++d->uploadOrder;
    d->uploadedPictures.insert(uuid, stored);
}

// out may be null when just the existence of the picture matters.
bool World::uploadedPicture(const QString& uuid, UploadedPicture* out) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const auto it = d->uploadedPictures.constFind(uuid);
    if (it == d->uploadedPictures.constEnd())
        return false;
    if (out)
        *out = *it;
    return true;
}

// The id up to which uid has cleared the talk with other. 0 means nothing was cleared or no such
// conversation exists; as ids are positive, it hides no line.
qint64 World::imClearedUpTo(int uid, int other) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const WorldConversation& c : d->conversations) {
        if (c.low == std::min(uid, other) && c.high == std::max(uid, other))
            return uid == c.low ? c.clearedLow : c.clearedHigh;
    }
    return 0;
}

// Stores a private message that carries a JSON record instead of text, creating the conversation
// if needed. Unlike addImLine, the caller says whose unread counter goes up: either user's uid, or
// 0 for nobody.
qint64 World::addImEvent(int from, int to, const QJsonObject& record, int unreadBy)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const qint64 id = ++d->lastMessageId;
    WorldLine line { id, from, QString(), serviceMSecsSinceEpoch(), QString(), QString(), 0 };
    line.record = record;
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    // Shared by the existing and the new conversation. A uid that belongs to neither side counts
    // for no one.
    const auto countUnread = [&](WorldConversation& c) {
        if (unreadBy != 0 && unreadBy == low)
            c.unreadLow += 1;
        else if (unreadBy != 0 && unreadBy == high)
            c.unreadHigh += 1;
    };
    for (WorldConversation& c : d->conversations) {
        if (c.low == low && c.high == high) {
            c.messages.push_back(line);
            countUnread(c);
            return id;
        }
    }
    WorldConversation c;
    c.low = low;
    c.high = high;
    c.messages.push_back(line);
    countUnread(c);
    d->conversations.push_back(c);
    return id;
}

// Appends a text from one user to another and raises the receiver's unread counter, leaving the
// sender's as it is. The first message between two users creates their conversation.
qint64 World::addImLine(int from, int to, const QString& text, const QString& color)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const qint64 id = ++d->lastMessageId;
    const WorldLine line { id, from, text, serviceMSecsSinceEpoch(), color, QString(), 0 };
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    for (WorldConversation& c : d->conversations) {
        if (c.low == low && c.high == high) {
            c.messages.push_back(line);
            (to == low ? c.unreadLow : c.unreadHigh) += 1;
            return id;
        }
    }
    // Reached when the pair has no conversation yet, or when it was removed; the new one starts
    // with this message as the receiver's single unread one.
    WorldConversation c;
    c.low = low;
    c.high = high;
    c.messages.push_back(line);
    (to == low ? c.unreadLow : c.unreadHigh) = 1;
    d->conversations.push_back(c);
    return id;
}

} // namespace sim
