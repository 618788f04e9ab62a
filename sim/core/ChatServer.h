#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sim {

class AuthKitService;
class Recorder;
class World;

class ChatServerPrivate;

// The simulated chat service: one session per relay connection of the chat channel. Answers
// each client request with the server events a real service sends, in the order the client
// relies on, and records every request and every contract violation.
// Not thread-safe: create it and call it on one thread (the relay thread), which must run an
// event loop when a reply delay or bots are used.
class ChatServer
{
public:
    // Hands one serialized server event to connection `connection`.
    using SendFn = std::function<void(int connection, const std::string& payload)>;
    ChatServer(World& world, Recorder& recorder, SendFn send);
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    // The bootstrap document text sent in the bootstrap event.
    void setBootstrapJson(const QString& json);
    // The identity provider whose ID tokens the federated sign-in takes (none: every one refused).
    void setAuthKit(AuthKitService* kit);
    // One-time codes: the next request is refused ("otp-refuse"); codes count as expired
    // ("otp-expire"); the code waiting for an address (empty when none).
    void refuseNextCodeRequest();
    void setCodesExpired(bool expired);
    QString pendingCode(const QString& address) const;
    // A one-time login token for a fixture user (empty for an unknown one), good for one sign-in.
    QString mintOtlToken(const QString& nickname);
    // The password sign-in of `nickname` asks for a code sent to `phone` first (empty: no longer);
    // the code waiting for that user's challenge, or for a change of the two-step settings.
    bool requireTwoStep(const QString& nickname, const QString& phone);
    QString pendingTwoStepCode(const QString& nickname) const;
    // The challenges of `nickname`'s sign-ins time out ("2fa-timeout"); how many there were.
    int timeOutTwoStep(const QString& nickname);
    // How `nickname`'s password sign-ins are answered from now on: "silence" (not at all),
    // "server-text" (refused with `text`), "error-3" (an invalid token) or "normal"; false for
    // an unknown way.
    bool setSignInAnswer(const QString& nickname, const QString& way, const QString& text);
    // Every answer goes out this much later (0 = at once, in the same call).
    void setReplyDelayMs(int ms);
    // Starts the bots' room chatter (interval from the fixture; `enabled` false keeps them quiet).
    void setBotChatterEnabled(bool enabled);

    void connectionOpened(int connection);
    void connectionClosed(int connection);
    // The engine said done on `connection`: anything after it is a violation.
    void markDone(int connection);
    // One chat frame's payload from `connection`.
    void handleRequest(int connection, const std::string& payload);

    // Simulated network trouble for every signed-in session of `uid`: the connection is lost
    // and comes back (status 4 then 3, 12 and 111 again).
    void simulateReconnect(int uid);
    // A bot or fixture user says `text` in a room (by group id); false when not possible.
    bool say(int groupId, int uid, const QString& text);
    // "TABLE NICK TEXT": NICK says TEXT in that room, and every user TEXT names as "@nickname" hears
    // of the mention on each signed-in session; how many sessions heard of it.
    QString pushMention(const QString& argument);
    // "NICK TABLE N [mention|adminmention]": the user's unread count of a room they are not in;
    // "NICK TABLE": a room the user follows goes live. What the sessions heard, or an error.
    QString pushUnreadCount(const QString& argument);
    QString pushFollowedRoomOpened(const QString& argument);
    // Changes a stored line ("edit" with its new text, "delete", "adminDelete") and relays the
    // change to the room's members; false when there is no such line.
    bool reviseLine(int groupId, qint64 messageId, const QString& action, const QString& text);
    // A member whispers to another member of a room (only the receiver's sessions hear it).
    bool whisper(int groupId, int fromUid, int toUid, const QString& text);
    // A member sends a sticker, as the service relays it: embed markup in a room line.
    bool sticker(int groupId, int uid, const QString& stickerName);
    // A text of the service itself in a room: the room's welcome, or a system notice.
    bool serverText(int groupId, const QString& text, bool welcome);
    // Gifts given in a room: to the room, or to one member (receiverUid).
    // credits: the gift's points, told to the room when given.
    bool giftToRoom(int groupId, int fromUid, int giftId, const QString& giftName, const QString& text,
        std::optional<int> credits = std::nullopt);
    bool giftToMember(int groupId, int fromUid, int receiverUid, int giftId, const QString& giftName,
        std::optional<int> credits = std::nullopt);
    // Server notices to every signed-in session; each returns how many got it. A plain message
    // (info dialog); a titled notice; a message with link buttons (caption and address pairs, opened
    // in the browser).
    int pushInfoDialog(const QString& text);
    // The service asks every signed-in client for diagnostics reports (items as the service
    // writes them, unchecked).
    int pushQosRequestInfo(const QString& requestedItems);
    // A buddy list with one entry of user id -1 (a broken list) to every signed-in session.
    int pushNegativeBuddy();
    // Sign-ins (also the engine's repeated one after a drop) wait from now on ...
    void holdSignIns();
    // ... until they are handled, or each answered as a failed sign-in (none waiting: the next
    // sign-in fails); how many there were.
    int releaseSignIns(bool fail);
    // Every signed-in session ends with the server-maintenance notice and this text.
    int pushMaintenance(const QString& text);
    // While set, every sign-in is refused for maintenance with the text.
    void setMaintenance(const std::optional<QString>& text);
    int pushNotice(const QString& title, const QString& text);
    // Asks every signed-in session to refresh its embedded page of that target.
    int pushRefreshWebPage(const QString& target, const QString& url);
    // "NICK TABLE": NICK went live in that room; every signed-in follower hears of it.
    QString pushWentLive(const QString& argument);
    // "NICK online|away|busy|dnd|invisible|offline": NICK's presence as every contact of theirs
    // sees it from now on; "NICK auto" goes back to following NICK's sessions.
    QString pushContactStatus(const QString& argument);
    // "privacy NICK on|off", "privacy-hold on|off" (checks wait unanswered), "flair NICK ICON", "crown NICK
    // LEVEL [GIFT]", "room NICK TABLE|none": what NICK's contacts see from now on; "search-hold" /
    // "search-release [N]": user-search answers wait, then (the N oldest) go out in request order; what it
    // did, or "error:
    // ...".
    QString pushContactControl(const QString& verb, const QString& argument);
    // The contact list's world: "im UID TEXT" (an instant message from that account, the service's
    // announcements from 10, to every signed-in session), "crowd TABLE +N|-N" (made-up guests join or
    // leave the room, told to those in it), "buddies N [NICK]" (N made-up contacts "user0001"... of NICK,
    // alice unless named, in mixed states, one in ten in a room, the first quarter up to 500 with a
    // conversation; for big lists, before NICK signs in), "recents [NICK]" (NICK's recent conversations
    // dated 5 minutes, 3 hours and 2 days ago, and one with 150 unread). What it did, or "error: ...".
    QString pushContactListControl(const QString& verb, const QString& argument);
    // "mute-silent on|off": requests for the mention-notification mute go unanswered, or are
    // answered again.
    QString pushMentionMuteControl(const QString& argument);
    int pushButtons(const QString& text, const QVector<QPair<QString, QString>>& buttons);
    // The client-version check (recurring, or shown at the next sign-out).
    int pushVersionCheck(bool atSignOut, const QString& text);
    // A page request: mode 1 default (the client or, with useDefaultBrowser, the browser), 2 hidden,
    // 3 slider of width x height; other values are sent as no mode.
    int pushShowUrl(
        int mode, const QString& url, bool useSson, bool useDefaultBrowser, int width, int height);
    // The upgrade offer; browser type 1 new window, 2 default browser, other values none.
    int pushUpdateNag(const QString& url, int width, int height, int browserType);
    // A message cast; `embed` buttons open inside the client; without `banner` it withdraws the shown one.
    int pushCast(const QString& text, const QVector<QPair<QString, QString>>& buttons, bool banner);
    // "USER key=value ...": an own-information update to that user's sessions (credits, tier,
    // bigspender, achievement, broadcast 0/1; status online|away|dnd|busy|invisible as a mode
    // change). Answers the control's result text.
    QString pushMyInfo(const QString& argument);
    // A YouTube control record for a room (by group id), as if admin `uid` had sent it; false
    // when there is no such room. An empty video id stops the room's video.
    bool pushYouTubeControl(int groupId, int uid, const QString& videoId, const QString& title,
        std::optional<double> position, bool paused);
    // A room feed notice for everybody in the room: `kind` follow, join, leave, viewed (a camera
    // view by `uid`, 0 anonymous) or live (`uid` starts publishing).
    bool pushRoomFeed(int groupId, const QString& kind, int uid);
    // A member's camera in a room (by group id) goes on or off, told to the room; false when there
    // is no such room.
    bool setPublishing(int groupId, int uid, bool publishing, bool h264);
    // The room's cameras close to restricted members, or open again; told to the room.
    bool setWebcamRestricted(int groupId, bool restricted);
    // While held, nobody's request to view the user's webcam is answered (a lost stream that
    // cannot be reached again); publishing the camera again ends it.
    void holdStreamViewing(int uid, bool held);
    // The room's first `count` made-up guests are on camera (h264), joining as needed; guest 1 is
    // named "<b>cam1</b>", 2 has crown 5, 3 wears the "gold" flair and 4 is an admin. Fewer leave.
    bool setWebcamGuests(int groupId, int count);
    // The viewers of that publisher hear that his stream moved; how many were told.
    int movePublisher(int uid);
    // The next edit or delete of a line in that room is answered as failed.
    void failNextEdit(int groupId);
    void failNextDelete(int groupId);
    // The next private message is refused with this text (203 with success false).
    void refuseNextInstantMessage(const QString& errorText);
    // The next picture hand-over is refused with that text, or never answered.
    void refuseNextTransfer(const QString& errorText);
    void dropNextTransfer();
    // The call words: `callpolicy UID accept|decline|none|client`, `call FROM [TO]` and
    // `call-cancel FROM [TO]` (TO left out: every other signed-in user). The answer line.
    QString pushCallControl(const QString& verb, const QString& argument);
    // `cache write KEY DATA|read KEY|erase KEY|op5 KEY`: a cache command to every signed-in
    // session (op5: an operation the client does not know). The answer line.
    QString pushCacheDataControl(const QString& argument);
    // The private-conversation words: `admin-delete IMID ID`, `urlmeta IMID ID [URL]`,
    // `report IMID ID`, `token [UID]`, `token-fail [TEXT]` and `refuse-clear [TEXT]`. The answer line.
    QString pushImControl(const QString& verb, const QString& argument);
    // The gift words: `gift FROM TO GIFTID [seconds=S] [credits=N] [group=G] [TEXT]` (the gift to
    // TO, its confirmation to FROM, and with a group the room's notice), `gift FROM room GIFTID
    // group=G [TEXT]` (a gift to the room), `grant-pack USER PACK` and `revoke-pack USER PACK`
    // (the user's own sticker packs). The answer line.
    QString pushGiftControl(const QString& verb, const QString& argument);
    // The sticker packs granted to the user this run, in granting order.
    QStringList stickerPacksOf(int uid) const;
    // The store pages' actions for the user of a login key: the credits left, a gift bought for
    // users (or for the room of `groupId` when none is named) and paid from them, a free sticker
    // pack given; each answers the service's text.
    std::optional<int> storeCredits(const QString& loginKey) const;
    QString storeBuyGift(
        const QString& loginKey, int giftId, const QVector<int>& userIds, int groupId, bool* sent);
    QString storeGetPack(const QString& loginKey, const QString& packId, bool* owned);
    // The sticker packs the user of the login key owns; none for an unknown key.
    QStringList storeOwnedPacks(const QString& loginKey) const;
    // A pack of credits of the buy-credits page added to the user's balance.
    QString storeBuyCredits(const QString& loginKey, int credits, bool* bought);
    // Credits the service gives (negative: takes back, down to none), as a reward; the balance
    // after it, none for an unknown key.
    std::optional<int> storeReward(const QString& loginKey, int credits);
    // Sends `uid`'s clients their list entry of the conversation with `other` (201).
    void pushConversation(int uid, int other);
    // An invitation from `fromUid` to every other signed-in user: `kind` "public" (room by table
    // `id`, shown as adult when `adult`) or "private" (private room `id`, or a new one of the user
    // named `owner` when there is none). The number of users invited; 0 for an unknown inviter,
    // room, owner or kind.
    int pushRoomInvite(int fromUid, const QString& kind, int id, bool adult, const QString& owner);
    // The next join of the room (by table id) is refused with the text.
    bool failNextJoin(int tableId, const QString& text);
    // Number of signed-in sessions (for tests and the console).
    int signedInSessions() const;

    // A room admin's actions, for tests and the console; each is false when there is no such room
    // (or, for the actions on a user, when the user is not in it).
    // Removes `uid` from the room: `action` "ban", "bounce" or "kick" (which carries `message`).
    bool removeFromRoom(
        int groupId, int uid, const QString& action, const QString& adminName, const QString& message);
    // Takes the microphone right of `uid` in the room, or gives it back.
    bool restrictMember(int groupId, int uid, bool restricted);
    // `uid`, a member of the room, asks for the microphone (or withdraws the request).
    bool pushMicRequest(int groupId, int uid, bool asking);
    // A badge of `uid`, a member of the room, changes for everybody in it and for later joiners:
    // "flair" (icon), "crown" (level), "vgift" (gift id, 0 none) or "bigspender" (tier).
    bool pushMemberBadge(int groupId, int uid, const QString& badge, int number, const QString& icon);
    // Switches off the voice activation of `uid` in the room.
    bool adminMute(int groupId, int uid, const QString& adminName);
    // The room's featured mode: 0 standard, 1 presentation, 2 shared video; presenter 0 for none.
    bool setFeaturedMode(int groupId, int mode, int presenterUid);
    // The room's microphone time limit, in seconds (0: none).
    bool setMicTimer(int groupId, int seconds);
    // The room's red-dot text mode (restriction flag 4), told to everybody in the room.
    bool setTextRestriction(int groupId, bool restricted);

private:
    std::unique_ptr<ChatServerPrivate> d;
};

} // namespace sim
