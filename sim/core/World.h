#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

namespace sim {

class PrivateRooms;

// A salted SHA-256 of a secret: the fixture never holds a password itself.
struct SaltedHash
{
    QByteArray salt; // raw bytes
    QByteArray sha256; // raw bytes; empty = no secret (nothing matches)
    bool matches(const QString& secret) const;
    bool isSet() const { return !sha256.isEmpty(); }
};

struct BotBehaviour
{
    QString imReply; // "%1" = the text received
    QString greeting; // said once to each user who joins a room the bot sits in
    QStringList roomLines; // said in turn in the rooms the bot sits in
    int sayEveryMs = 0; // 0 = silent
};

struct WorldUser
{
    int uid = 0;
    QString nickname;
    QString email;
    SaltedHash password;
    QString loginKey; // issued at load, per run
    QString nameColor;
    int serviceTier = 2;
    // The tier's name where one code has two tiers ("Rorav" of code 5).
    QString serviceTierName;
    int achievementLevel = 0;
    // The service shows this user ads.
    bool showAds = false;
    // Which rated rooms the directory may list for the user.
    bool adultRoomsAllowed = true;
    bool restrictedRoomsAllowed = true;
    int bigSpenderTier = 0;
    int credits = 0;
    // Days in a row the user checked in, up to yesterday (world key "check_in_streak").
    int checkInStreak = 0;
    QString flair;
    // The profile picture's name under /pictures/user/ (world key "picture"); empty: none.
    QString pictureName;
    QString statusMessage;
    QVector<int> buddies;
    QVector<int> blocked;
    int ownRoomTableId = 0;
    // Sign-ins by password ask for a code sent to this phone first (empty: they do not).
    QString twoStepPhone;
    // Sign-ins by password are asked this question first (empty: they are not).
    QString secretQuestion;
    SaltedHash secretAnswer;
    bool isBot = false;
    BotBehaviour bot;
    // Takes messages from anybody: conversations with this user start accepted.
    bool alwaysAccept = false;
    // The account's role over the whole service (3 and 4 are the service's staff).
    int role = 0;
    // One of the service's own accounts (consoles, the team's casts, the system account): may hold
    // an id the protocol reserves, and is not found by the contact search.
    bool serviceAccount = false;
};

struct WorldSubcategory
{
    int id = 0;
    QString name;
    bool adult = false;
};

struct WorldCategory
{
    int id = 0;
    QString name;
    bool adult = false;
    // Left out of the client's tree by the directory's rules.
    bool isVirtual = false;
    QVector<WorldSubcategory> subcategories;
};

struct WorldLine
{
    qint64 id = 0;
    int uid = 0;
    QString text;
    qint64 timestampMs = 0;
    QString color;
    // "edit", "delete" or "adminDelete" once the line was changed, with the time of the change.
    QString revision;
    qint64 revisionMs = 0;
    // Further keys of the history record as stored (link previews, report marks).
    QJsonObject record;
};

// Who a chat-history token was issued to: a user in a room (groupId), or a user's private
// conversations (groupId 0).
struct HistoryTokenOwner
{
    int uid = 0;
    int groupId = 0;
};

// The first uid of a room's made-up guests ("guest<uid>").
constexpr int kCrowdUidBase = 5000000;

struct WorldRoom
{
    int tableId = 0;
    int groupId = 0;
    QString name;
    int category = 0;
    int subcategory = 0;
    QString rating;
    int ownerUid = 0;
    QVector<int> admins;
    QString topic;
    int audioChannels = 1;
    int micTimerSeconds = 0;
    // How many users the room may ban ("ban_maximum", 50 when left out).
    int banMaximum = 50;
    // Banned and bounced before the service started ("banned", "bounced").
    QVector<int> bannedUids;
    QVector<int> bouncedUids;
    QString imageName;
    SaltedHash lockword;
    QVector<int> residents; // always present (bots, regulars)
    QVector<int> talkers; // who talks at start (reported by the audio side, not the chat side)
    QVector<WorldLine> history;
    bool keepsHistory = true;
    // Per user, the history line read up to when the world was loaded ("read_markers" in the
    // fixture names it by its place in "history").
    QHash<int, qint64> readMarkers;
    // Above 0 for a private room, which is joined by its token and has no table.
    int privateId = 0;
    // A call's room: private, known to its two users by its group id alone.
    bool transientPrivate = false;
    // Made-up guests who are always present (uids from kCrowdUidBase + 1), for big rooms.
    int crowd = 0;
    // Red-dot text mode: restricted members may not write in the room.
    bool textRestricted = false;
    // What the room directory tells of the room.
    int achievementLevel = 0;
    int followers = 0;
    // The directory's own counts when set (>= 0); otherwise those of the live room.
    int directoryMembers = -1;
    int directoryPublishers = -1;
    // Of the live room, as the chat side last told: users in it beside residents and crowd, and
    // the cameras on.
    int liveVisitors = 0;
    int livePublishers = 0;
    QString subscription; // "zodare", "zuzuraro", "vuzoz" or none
    QString subColor;
    // The directory answer leaves "group_locked" out (which a client reads as locked).
    bool lockKeyMissing = false;
    bool online = true;
    // Seconds before now of the last activity; below 0 a fixed date.
    int lastActivitySecondsAgo = -1;
};

struct WorldConversation
{
    int low = 0; // smaller uid
    int high = 0;
    QVector<WorldLine> messages;
    int unreadLow = 0;
    int unreadHigh = 0;
    // Whether each side has yet to accept the other (a stranger's conversation).
    bool pendingLow = false;
    bool pendingHigh = false;
    // Each side's view of the history is cleared up to this message id (0: nothing cleared).
    qint64 clearedLow = 0;
    qint64 clearedHigh = 0;
};

// A picture a client uploaded, served back under its uuid.
struct UploadedPicture
{
    QByteArray bytes;
    QString contentType;
    quint64 order = 0; // set by the world: the order of uploads
};

class WorldPrivate;

// The fixture: users, contacts, rooms, history, bots. Loaded once; the live parts (history
// lines, message ids) are guarded so the relay and HTTP threads may share it.
class World
{
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Replaces the content with the fixture file. On failure the world is left empty and
    // `error` says why.
    bool load(const QString& path, QString* error);
    bool loadFromJson(const QByteArray& json, QString* error);

    QVector<WorldUser> users() const;
    QVector<WorldRoom> rooms() const;
    QVector<WorldCategory> categories() const;
    QVector<WorldConversation> conversationsOf(int uid) const;

    bool user(int uid, WorldUser* out) const;
    // Nicknames compare without regard to case, as people type them.
    bool userByNickname(const QString& nickname, WorldUser* out) const;
    bool roomByTable(int tableId, WorldRoom* out) const;
    bool roomByGroup(int groupId, WorldRoom* out) const;

    // A user registered while the service runs, with the next free uid; false when the nickname
    // is taken.
    bool addUser(const QString& nickname, const QString& email, WorldUser* out);

    // Contacts change while the service runs; false when nothing changed.
    bool addBuddy(int uid, int buddy);
    bool removeBuddy(int uid, int buddy);
    // A line from `other` to `uid` at that time, in their conversation (made when missing), and
    // `unread` of it unread by `uid`.
    void addDatedImLine(int uid, int other, const QString& text, qint64 timestampMs, int unread);
    // `uid` has read the conversation with `other` up to the line `upTo` (all of it without one):
    // only `other`'s later lines stay unread for that side; false when there is no such conversation.
    bool markImRead(int uid, int other, std::optional<qint64> upTo = std::nullopt);
    // Forgets the conversation of the two users; false when there was none.
    bool removeConversation(int uid, int other);
    // Adds `other` to (or takes it off) the user's block list; false when nothing changed.
    bool setBlocked(int uid, int other, bool blocked);

    qint64 nextMessageId();
    // Stores a room line (for the history road); returns its id.
    qint64 addRoomLine(int groupId, int uid, const QString& text, const QString& color);
    qint64 addImLine(int from, int to, const QString& text, const QString& color);
    // Stores an event of the two users' conversation (a missed call, a gift, ...) as `from`'s line
    // with that history record ("event": {...}); unread for `unreadBy` when it is one of them, else
    // for neither. Its id.
    qint64 addImEvent(int from, int to, const QJsonObject& record, int unreadBy = 0);
    // Edits ("edit" with the new text) or deletes ("delete", "adminDelete") a line of the two users'
    // conversation; `author` must have written it unless it is 0. The revised line in `out`.
    bool reviseImLine(int uid, int other, qint64 id, int author, const QString& action,
        const QString& newText, WorldLine* out);
    // Clears the conversation for `uid`, or for both users, up to its newest line now; that id
    // (0 when the conversation holds no line).
    qint64 clearImHistory(int uid, int other, bool forBoth);
    // The id up to which `uid`'s view of the conversation with `other` is cleared.
    qint64 imClearedUpTo(int uid, int other) const;

    // The user's online state as the web services number it (30 online, 0 offline, ...), as the
    // chat service last announced it; none before it did.
    void setStatusCode(int uid, int code);
    std::optional<int> statusCode(int uid) const;

    // Pictures uploaded for messages, by the uuid the upload answered with.
    void addUploadedPicture(const QString& uuid, const UploadedPicture& picture);
    bool uploadedPicture(const QString& uuid, UploadedPicture* out) const;

    // Private rooms created while the service runs (emptied by a new load).
    PrivateRooms& privateRooms();
    // Edits or deletes a stored room line ("edit" with the new text, "delete", "adminDelete").
    bool reviseRoomLine(int groupId, qint64 id, const QString& action, const QString& newText);
    // The room's static message, as later joiners get it.
    void setRoomTopic(int groupId, const QString& topic);
    // One follower more (or fewer) of a public room, as its directory record counts them.
    void addRoomFollower(int tableId, int change);
    // The live room's users beside its residents and crowd, and its cameras on, for its directory record.
    void setRoomLiveCounts(int groupId, int visitors, int publishers);
    // Fills the room with that many made-up guests; false when there is no such room.
    bool setRoomCrowd(int groupId, int count);
    // The room's red-dot text mode; false when there is no such room.
    bool setRoomTextRestricted(int groupId, bool restricted);
    // The chat-history token of a user in a room, and of a user's private conversations: issued
    // on first use, the same for the rest of the run.
    QString roomHistoryToken(int uid, int groupId);
    QString imHistoryToken(int uid);
    bool historyTokenOwner(const QString& token, HistoryTokenOwner* out) const;

    // Chat-history key of a conversation: smaller uid * 2^32 + larger uid.
    static quint64 conversationKey(int a, int b);
    static SaltedHash makeHash(const QString& secret, const QByteArray& salt);

private:
    std::unique_ptr<WorldPrivate> d;
};

} // namespace sim
