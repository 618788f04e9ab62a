// The data visitor: one table of (entry, role) -> answer, written as "type=value" so that a wrong
// type (a QUrl where an empty string belongs, an invalid variant where a null time belongs) fails.

#include "ui/chatlog/ChatlogMessageDataVisitor.h"

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Messages.h"
#include "domain/BigSpenderTier.h"
#include "domain/RoomId.h"
#include "domain/chatlog/Mention.h"
#include "domain/gateway/ChatlogImage.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <vector>

namespace {

namespace msg = core::chatlog::messages;
using namespace ui::chatlog;

// Builds chat-log entries of many kinds, asks a ChatlogMessageDataVisitor for one role of each,
// and compares the answer with an expected string. The builders give an entry default values and
// then let a row change them; visitorRows pairs such a builder with a role, the expected text and
// the two settings. visitorRender turns the returned QVariant into a string that holds both its
// type name and its value. One test walks the table with a new visitor for each row, while the
// other keeps one visitor across several requests to see what it remembers and what it reads
// again.
constexpr int visitorOwnUid = 1001;
// Given in UTC so that Qt::ISODate prints a trailing Z and the same digits in whatever time zone
// the tests run: 10:20 becomes 2026-03-04T10:20:00Z in the rows.
const QDateTime visitorTime(QDate(2026, 3, 4), QTime(10, 20), Qt::UTC);

// The rows fill this by position, coloredText first and incomingInBlack second. Both are bool, so
// swapping the fields would still compile and would change what { false, false } or { true, true }
// rows with mixed values mean.
struct VisitorSettings
{
    // With this off, a red text colour on an incoming message is answered with the dark default,
    // as the row "colour flag off" expects.
    bool coloredText = true;
    // Concerns other people's messages: with { true, true } the red text of user 1002 turns dark,
    // while the same text sent by visitorOwnUid stays red.
    bool incomingInBlack = false;
};

// The numbers differ from one another (badge 7, achievement 3, tier 2, admin level 1), so an
// answer taken from the wrong field shows up as a wrong value and not as a lucky match.
std::shared_ptr<core::chatlog::ChatlogUserInfo> visitorUser(int uid, const QString& name)
{
    auto info = std::make_shared<core::chatlog::ChatlogUserInfo>();
    info->userId = uid;
    info->name = name;
    info->nameColor = QColor(0x11, 0x22, 0x33);
    info->flairIconName = QStringLiteral("gold");
    info->flair = brevont::domain::Gift(7);
    info->achievement = brevont::domain::Achievement(3);
    info->bigSpenderTier = 2;
    info->adminLevel = 1;
    return info;
}

// The branches compare against qMetaTypeId because those ids are handed out at run time and cannot
// be switch labels. Enums are printed as their integer, so reordering an enum changes the expected
// strings in the rows.
QString visitorRender(const QVariant& value)
{
    // Must come first: an invalid variant has no type name to print. The plain word also keeps "no
    // answer" apart from an empty answer such as "QString=".
    if (!value.isValid())
        return QStringLiteral("invalid");
    // userType, unlike type, gives the registered id of a custom type, which the comparisons below
    // need.
    const int type = value.userType();
    const QString name = QString::fromLatin1(QMetaType::typeName(type));
    QString text;
    if (type == qMetaTypeId<QColor>())
        text = value.value<QColor>().name(QColor::HexArgb);
    else if (type == qMetaTypeId<QDateTime>())
        text
            = value.toDateTime().isNull() ? QStringLiteral("null") : value.toDateTime().toString(Qt::ISODate);
    else if (type == qMetaTypeId<QUrl>())
        text = value.toUrl().toString();
    else if (type == qMetaTypeId<brevont::domain::Gift>())
        text = QString::number(value.value<brevont::domain::Gift>().value());
    else if (type == qMetaTypeId<brevont::domain::BigSpenderTier>())
        text = QString::number(value.value<brevont::domain::BigSpenderTier>().value());
    else if (type == qMetaTypeId<brevont::domain::Achievement>())
        text = QString::number(value.value<brevont::domain::Achievement>().value());
    else if (type == qMetaTypeId<brevont::domain::RoomId>())
        text = QString::number(value.value<brevont::domain::RoomId>().groupId());
    else if (type == qMetaTypeId<MessageBackgroundStyle>())
        text = QString::number(int(value.value<MessageBackgroundStyle>()));
    else if (type == qMetaTypeId<SystemMessageIconType>())
        text = QString::number(int(value.value<SystemMessageIconType>()));
    else if (type == qMetaTypeId<SystemMessageButtonActionType>())
        text = QString::number(int(value.value<SystemMessageButtonActionType>()));
    else if (type == qMetaTypeId<msg::Gift::Subtype>())
        text = QString::number(int(value.value<msg::Gift::Subtype>()));
    else if (type == QMetaType::QVariantList) {
        // A list is flattened to one string, with "|" between the values of a button and ";"
        // between buttons. An empty list joins to nothing, which gives the "QVariantList=" of the
        // row without buttons.
        QStringList parts;
        for (const QVariant& element : value.toList()) {
            // An element of another type would come back as a default-constructed button, so its
            // text would show empty values here and the row would fail.
            const auto b = element.value<MsgCastMessageButtonData>();
            parts
                << QStringLiteral("%1|%2|%3|%4").arg(b.text, b.url.toString()).arg(int(b.flag)).arg(b.style);
        }
        text = parts.join(QLatin1Char(';'));
    } else if (type == qMetaTypeId<QVector<brevont::domain::ExtractedMention>>())
        text = QString::number(value.value<QVector<brevont::domain::ExtractedMention>>().size());
    else if (type == qMetaTypeId<std::shared_ptr<brevont::domain::ChatlogImage>>())
        text = value.value<std::shared_ptr<brevont::domain::ChatlogImage>>() ? QStringLiteral("set")
                                                                             : QStringLiteral("none");
    else
        text = value.toString();
    // Types without a branch of their own, such as int and bool, arrive here through toString. A
    // type that has no string conversion would leave the text empty, and then just its name is
    // compared; give a new type a branch above if its value matters.
    return name + QLatin1Char('=') + text;
}

// One case of the table. The rows are aggregates filled by position, so a new field belongs at the
// end with a default, as settings has, or the existing rows must change.
struct VisitorRow
{
    // Printed when the comparison fails; it is the one thing that tells which row went wrong,
    // since the rows share a single EXPECT_EQ.
    const char* what;
    // A function rather than a finished entry: the table lives until the program ends, and this
    // way each run of a row gets its own fresh entry that no other row can have changed.
    std::function<msg::MessagePtr()> make;
    ChatlogDataRole role;
    QString expected;
    // Left out by most rows, which then run with coloured text on and incoming-in-black off.
    VisitorSettings settings = {};
};

// T has to be named by the caller, which lets a generic lambda such as [](auto& m) turn into
// std::function<void(T&)>. The result converts to MessagePtr when a row's make returns it.
template <typename T> QSharedPointer<T> visitorEntry(std::function<void(T&)> fill = {})
{
    auto entry = QSharedPointer<T>::create();
    // Set for every kind, even where the answer should not carry it: the ServerWarning row expects
    // a null QDateTime for systemTimeRole although its entry has this time.
    entry->time = visitorTime;
    // An empty std::function throws when called, and many rows pass none. Running fill last lets a
    // row override the time as well.
    if (fill)
        fill(*entry);
    return entry;
}

// An incoming message from bob saying "hi". Passing {} gives an empty fill and leaves these
// defaults as they are.
msg::MessagePtr visitorText(std::function<void(msg::Text&)> fill)
{
    return visitorEntry<msg::Text>([fill](msg::Text& t) {
        // Any id other than visitorOwnUid makes the message someone else's. The rows for own
        // messages overwrite senderId alone, so their senderInfo still describes bob.
        t.senderId = 1002;
        t.senderInfo = visitorUser(1002, QStringLiteral("bob"));
        t.text = QStringLiteral("hi");
        // Runs after the defaults so that the row has the last word; in the opposite order "marked
        // own" would be reset to sender 1002.
        if (fill)
            fill(t);
    });
}

// A gift from bob to a user, with no receiver info, room name or room id. The "gift no ..." rows
// rely on that gap to check the fallbacks: id 0, an empty name, badge 0 and the colour #ff1a1d1f.
msg::MessagePtr visitorGift(std::function<void(msg::Gift&)> fill)
{
    return visitorEntry<msg::Gift>([fill](msg::Gift& g) {
        g.senderId = 1002;
        g.senderInfo = visitorUser(1002, QStringLiteral("bob"));
        g.giftId = brevont::domain::Gift(12);
        g.giftName = QStringLiteral("Rose");
        // Expected as 2 in the subtype row.
        g.subtype = msg::Gift::Subtype::ToUser;
        if (fill)
            fill(g);
    });
}

// The member is optional because "nobody" and "user 0" must stay different: for NowLive an empty
// member gives no button text and an invalid user id, while member 0 still gives button action 2.
// Callers may also cast a number outside the enum, such as Type(42), to check the answers for an
// unknown type.
msg::MessagePtr visitorFeed(msg::RoomFeed::Type type, std::optional<int> member)
{
    return visitorEntry<msg::RoomFeed>([type, member](msg::RoomFeed& f) {
        f.feedType = type;
        f.memberId = member;
        f.userName = QStringLiteral("carol");
    });
}

// The table is built on the first call and then reused. A new row needs a kind, a role and the
// exact rendered text, type name included. Several rows use awkward input on purpose: a role
// number beyond the known ones, a receiver called "%2" that must survive text formatting, and a
// role that belongs to another kind.
const std::vector<VisitorRow>& visitorRows()
{
    // Captured by value in the row lambdas, since those outlive this call. Rendered with the alpha
    // first, it reads #ffff0000.
    const auto red = QColor(Qt::red);
    // The text colour when no other applies: red 26, green 29, blue 31 and alpha 229 are 1a, 1d,
    // 1f and e5 in hex, and HexArgb puts the alpha in front.
    const QString dark = QStringLiteral("QColor=#e51a1d1f");
    static const std::vector<VisitorRow> rows = {
        // Identity roles, answered by every kind.
        { "loading local id", [] { return visitorEntry<msg::Loading>(); }, timeRole,
            "QDateTime=2026-03-04T10:20:00Z" },
        { "divider sender", [] { return visitorEntry<msg::NewDivider>([](auto& m) { m.senderId = 5; }); },
            senderIdRole, "int=5" },
        { "divider other role", [] { return visitorEntry<msg::NewDivider>(); }, senderNameRole, "invalid" },
        { "loading item type", [] { return visitorEntry<msg::Loading>(); }, itemTypeRole, "invalid" },
        { "role past the table", [] { return visitorText({}); }, ChatlogDataRole(328), "invalid" },
        { "image asked for text", [] { return visitorEntry<msg::Image>(); }, messageTextRole, "invalid" },
        // Senders.
        { "text sender", [] { return visitorText({}); }, senderNameRole, "QString=bob" },
        { "text gift badge", [] { return visitorText({}); }, senderGiftBadgeRole, "brevont::domain::Gift=7" },
        { "text tier", [] { return visitorText({}); }, senderBigSpenderTierRole,
            "brevont::domain::BigSpenderTier=2" },
        { "deleted nobody", [] { return visitorEntry<msg::Deleted>(); }, senderNameRole,
            "QString=DELETED USER" },
        { "deleted nobody colour", [] { return visitorEntry<msg::Deleted>(); }, senderNameColorRole,
            "QColor=#ff1a1d1f" },
        { "deleted nobody admin", [] { return visitorEntry<msg::Deleted>(); }, senderAdminLevelRole,
            "int=0" },
        { "deleted nobody flair", [] { return visitorEntry<msg::Deleted>(); }, senderFlairRole, "QString=" },
        { "deleted nobody text", [] { return visitorEntry<msg::Deleted>(); }, deletedTextRole,
            "QString=Deleted Message" },
        { "deleted known",
            [] { return visitorEntry<msg::Deleted>([](auto& m) { m.senderInfo = visitorUser(3, "x"); }); },
            deletedTextRole, "QString=Deleted" },
        { "deleted by admin",
            [] { return visitorEntry<msg::Deleted>([](auto& m) { m.deletedByAdmin = true; }); },
            deletedTextRole, "QString=Deleted by an Administrator" },
        { "gift has no tier", [] { return visitorGift({}); }, senderBigSpenderTierRole, "invalid" },
        // Backgrounds.
        { "marked from other",
            [] { return visitorText([](auto& t) { t.backgroundKind = msg::BackgroundKind::Highlighted; }); },
            backgroundStyleRole, "ui::chatlog::MessageBackgroundStyle=1" },
        { "marked own",
            [] {
                // The same highlight as in the row before, yet the expected style is 2 and not 1,
                // because the sender id equals the id that the visitor gets from its first
                // callback.
                return visitorText([](auto& t) {
                    t.backgroundKind = msg::BackgroundKind::Highlighted;
                    t.senderId = visitorOwnUid;
                });
            },
            backgroundStyleRole, "ui::chatlog::MessageBackgroundStyle=2" },
        { "emphasized sticker",
            [] {
                // Emphasized gives style 3 on a sticker too, so the background rule is not limited
                // to text entries.
                return visitorEntry<msg::Sticker>(
                    [](auto& s) { s.backgroundKind = msg::BackgroundKind::Emphasized; });
            },
            backgroundStyleRole, "ui::chatlog::MessageBackgroundStyle=3" },
        // Text colour rule.
        { "colour flag off", [red] { return visitorText([red](auto& t) { t.textColor = red; }); },
            textColorRole, dark, { false, false } },
        { "colour other", [red] { return visitorText([red](auto& t) { t.textColor = red; }); }, textColorRole,
            "QColor=#ffff0000" },
        { "colour other in black", [red] { return visitorText([red](auto& t) { t.textColor = red; }); },
            textColorRole, dark, { true, true } },
        { "colour own in black",
            [red] {
                // Same colour and settings as "colour other in black"; the sender alone differs,
                // and that keeps the red.
                return visitorText([red](auto& t) {
                    t.textColor = red;
                    t.senderId = visitorOwnUid;
                });
            },
            textColorRole, "QColor=#ffff0000", { true, true } },
        { "no colour", [] { return visitorText({}); }, textColorRole, dark },
        // Flags and failures.
        { "flagged", [] { return visitorText([](auto& t) { t.reported = true; }); }, flaggedRole,
            "bool=true" },
        { "edited", [] { return visitorText({}); }, editedRole, "bool=false" },
        { "nothing failed", [] { return visitorText({}); }, actionFailedTextRole, "QString=" },
        { "edit failed",
            [] { return visitorText([](auto& t) { t.failedAction = msg::MessageAction::Edit; }); },
            actionFailedTextRole, "QString=Edit failed" },
        { "sticker send failed",
            [] {
                // A failed send is reported as a bool here, while the text row above checks the
                // wording for a failed edit.
                return visitorEntry<msg::Sticker>([](auto& s) { s.failedAction = msg::MessageAction::Send; });
            },
            actionFailedRole, "bool=true" },
        { "sticker id", [] { return visitorEntry<msg::Sticker>([](auto& s) { s.stickerId = "wave"; }); },
            stickerIdRole, "QString=wave" },
        // Link previews.
        { "no preview url", [] { return visitorText({}); }, urlPreviewUrlRole, "QString=" },
        { "no preview", [] { return visitorText({}); }, hasUrlPreviewRole, "bool=false" },
        { "favicon only",
            [] {
                // A valid address with nothing but an icon does not count as a preview.
                return visitorText([](auto& t) {
                    t.urlMetadata
                        = brevont::domain::UrlMetadata { QUrl("http://a.test/"), "http://a.test/f.ico" };
                });
            },
            hasUrlPreviewRole, "bool=false" },
        { "favicon only url",
            [] {
                // The same metadata still answers the address role, so hasUrlPreviewRole being
                // false does not mean the address is empty. The answer is a QUrl here, but an
                // empty QString when the message has no metadata at all.
                return visitorText([](auto& t) {
                    t.urlMetadata
                        = brevont::domain::UrlMetadata { QUrl("http://a.test/"), "http://a.test/f.ico" };
                });
            },
            urlPreviewUrlRole, "QUrl=http://a.test/" },
        { "preview with title",
            [] {
                // A title added to a valid address is enough to make it a preview; the icon may be
                // empty.
                return visitorText([](auto& t) {
                    t.urlMetadata = brevont::domain::UrlMetadata { QUrl("http://a.test/"), {}, {}, "Title" };
                });
            },
            hasUrlPreviewRole, "bool=true" },
        { "preview invalid url",
            [] {
                // The reverse case: there is a site name to show, but without a valid address the
                // answer stays false.
                return visitorText([](auto& t) {
                    t.urlMetadata = brevont::domain::UrlMetadata { QUrl(), {}, "Site" };
                });
            },
            hasUrlPreviewRole, "bool=false" },
        { "mentions", [] { return visitorText({}); }, mentionsRole,
            "QVector<brevont::domain::ExtractedMention>=0" },
        { "image",
            [] {
                // An empty image object is enough, because visitorRender prints "set" for a
                // pointer that is not null and does not look inside.
                return visitorEntry<msg::Image>(
                    [](auto& m) { m.image = std::make_shared<brevont::domain::ChatlogImage>(); });
            },
            chatlogImageRole, "std::shared_ptr<brevont::domain::ChatlogImage>=set" },
        // Gifts.
        { "gift id", [] { return visitorGift({}); }, giftIdRole, "int=12" },
        { "gift subtype", [] { return visitorGift({}); }, giftSubtypeRole,
            "core::chatlog::messages::Gift::Subtype=2" },
        { "gift no room", [] { return visitorGift({}); }, giftRoomIdRole, "brevont::domain::RoomId=0" },
        { "gift no recipient id", [] { return visitorGift({}); }, recipientIdRole, "int=0" },
        { "gift no recipient name", [] { return visitorGift({}); }, recipientNameRole, "QString=" },
        { "gift no recipient colour", [] { return visitorGift({}); }, recipientNameColorRole,
            "QColor=#ff1a1d1f" },
        { "gift no recipient badge", [] { return visitorGift({}); }, recipientGiftBadgeRole,
            "brevont::domain::Gift=0" },
        { "gift no recipient achievement", [] { return visitorGift({}); }, recipientAchievementRole,
            "brevont::domain::Achievement=0" },
        { "gift recipient",
            [] { return visitorGift([](auto& g) { g.receiverInfo = visitorUser(9, "dave"); }); },
            recipientNameRole, "QString=dave" },
        { "gift room name first",
            [] {
                // Both a user and a room are given, and the room name wins: the answer is Lobby,
                // not dave.
                return visitorGift([](auto& g) {
                    g.receiverInfo = visitorUser(9, "dave");
                    g.receiverRoomName = QStringLiteral("Lobby");
                    g.receiverRoomId = brevont::domain::RoomId::fromGroupId(5001);
                });
            },
            recipientNameRole, "QString=Lobby" },
        { "gift room",
            [] {
                // Sets the room id without a name; the id is answered on its own, where the
                // default gift gives 0.
                return visitorGift(
                    [](auto& g) { g.receiverRoomId = brevont::domain::RoomId::fromGroupId(5001); });
            },
            giftRoomIdRole, "brevont::domain::RoomId=5001" },
        // Whispers, casts, welcome, invitations.
        { "whisper to me", [] { return visitorEntry<msg::Whisper>([](auto& w) { w.senderName = "bob"; }); },
            whisperTargetTextRole, "QString=bob to You" },
        { "whisper from me",
            [] {
                // Here the receiver's name is used. The row above leaves the direction at its
                // default and gets the sender's name followed by "to You".
                return visitorEntry<msg::Whisper>([](auto& w) {
                    w.direction = msg::Whisper::Direction::FromMe;
                    w.receiverName = QStringLiteral("carol");
                });
            },
            whisperTargetTextRole, "QString=You to carol" },
        { "whisper own to admins",
            [] {
                // No sender name is set: the own id alone makes the text start with "You".
                return visitorEntry<msg::Whisper>([](auto& w) {
                    w.direction = msg::Whisper::Direction::ToAdmins;
                    w.senderId = visitorOwnUid;
                });
            },
            whisperTargetTextRole, "QString=You to Admins" },
        { "whisper braces in name",
            [] {
                // Sender 4 is not the own user, so the name is shown. Its braces disappear from
                // the expected text, {x}y becoming xy, while the letters between them stay.
                return visitorEntry<msg::Whisper>([](auto& w) {
                    w.direction = msg::Whisper::Direction::ToAdmins;
                    w.senderId = 4;
                    w.senderName = QStringLiteral("{x}y");
                });
            },
            whisperTargetTextRole, "QString=xy to Admins" },
        { "cast buttons",
            [] {
                return visitorEntry<msg::MsgCast>([](auto& c) {
                    // Style 5 lies outside the run 0, 1, 2 and is expected back as style 1; the
                    // other three come back unchanged. The last value is true for style 2 alone,
                    // and that is the one button whose flag is rendered as 1.
                    for (int style : { 0, 1, 2, 5 })
                        c.buttons.append(
                            { QString::number(style), QUrl("https://a.test/"), style, true, style == 2 });
                });
            },
            msgCastButtonsRole,
            "QVariantList=0|https://a.test/|0|0;1|https://a.test/|0|1;2|https://a.test/|1|2;5|https://a.test/"
            "|0|1" },
        { "cast without buttons", [] { return visitorEntry<msg::MsgCast>(); }, msgCastButtonsRole,
            "QVariantList=" },
        { "cast body",
            [] {
                // The title is filled in as well, to show that this role answers with the body
                // alone and leaves its markup untouched.
                return visitorEntry<msg::MsgCast>([](auto& c) {
                    c.title = "Banner";
                    c.body = "<b>Body</b>";
                });
            },
            msgCastTextRole, "QString=<b>Body</b>" },
        { "welcome", [] { return visitorEntry<msg::RoomWelcome>([](auto& w) { w.roomName = "Lobby"; }); },
            welcomeTitleRole, "QString=Lobby" },
        { "timestamp", [] { return visitorEntry<msg::Timestamp>(); }, timestampTimeRole,
            "QDateTime=2026-03-04T10:20:00Z" },
        { "public adult", [] { return visitorEntry<msg::PublicRoomInvite>([](auto& p) { p.adult = true; }); },
            publicInviteAdultRoomRole, "bool=true" },
        { "private owner",
            [] { return visitorEntry<msg::PrivateRoomInvite>([](auto& p) { p.ownerName = "eve"; }); },
            privateInviteOwnerNameRole, "QString=eve" },
        { "private picture is the model's", [] { return visitorEntry<msg::PrivateRoomInvite>(); },
            privateInviteRoomPictureRole, "invalid" },
        // System rows.
        { "missed call", [] { return visitorEntry<msg::CallInfo>(); }, systemTextRole,
            "QString=A call was started in this conversation, but it wasn't answered." },
        { "answered call",
            [] {
                // No length is set, so the text stops after "answered." and has no sentence about
                // the duration.
                return visitorEntry<msg::CallInfo>(
                    [](auto& c) { c.callType = msg::CallInfo::Type::Answered; });
            },
            systemTextRole, "QString=A call was started in this conversation and answered." },
        { "answered call that ended",
            [] {
                return visitorEntry<msg::CallInfo>([](auto& c) {
                    c.callType = msg::CallInfo::Type::Answered;
                    c.lengthSeconds = 65;
                });
            },
            systemTextRole,
            "QString=A call was started in this conversation and answered. It lasted \u20681:05\u2069." },
        { "answered call icon",
            [] {
                // The icon follows the call type and needs no length.
                return visitorEntry<msg::CallInfo>([](auto& c) { c.callType = msg::CallInfo::Type::Answered; });
            },
            systemIconRole, "ui::chatlog::SystemMessageIconType=4" },
        { "call time", [] { return visitorEntry<msg::CallInfo>(); }, systemTimeRole,
            "QDateTime=2026-03-04T10:20:00Z" },
        { "warning time is null", [] { return visitorEntry<msg::ServerWarning>(); }, systemTimeRole,
            "QDateTime=null" },
        { "highlighted background", [] { return visitorEntry<msg::HighlightedInfo>(); },
            systemBackgroundStyleRole, "ui::chatlog::MessageBackgroundStyle=3" },
        { "highlighted text",
            [] { return visitorEntry<msg::HighlightedInfo>([](auto& h) { h.receiverName = "%2"; }); },
            systemTextRole, "QString=Your text chat messages are now highlighted for %2" },
        { "history unavailable icon", [] { return visitorEntry<msg::LocalWarning>(); }, systemIconRole,
            "ui::chatlog::SystemMessageIconType=9" },
        { "no members icon",
            [] {
                // The icon depends on the kind of warning: 7 for this one, 9 for the default kind
                // in the row above.
                return visitorEntry<msg::LocalWarning>(
                    [](auto& w) { w.warning = msg::LocalWarning::Kind::NoMatchingMembers; });
            },
            systemIconRole, "ui::chatlog::SystemMessageIconType=7" },
        { "unsupported", [] { return visitorEntry<msg::Unsupported>(); }, systemTextRole,
            "QString=Your version of Brevont doesn't support this content. Please update the app to view "
            "it." },
        { "video stopped",
            [] {
                // No user is named in the entry, and the expected sentence begins with "Admin".
                return visitorEntry<msg::YouTubeVideoInfo>([](auto& y) {
                    y.videoTitle = "Song";
                    y.action = msg::YouTubeVideoInfo::Action::Stopped;
                });
            },
            systemTextRole, "QString=Admin stopped playing \"Song\"" },
        { "system button action", [] { return visitorEntry<msg::YouTubeVideoInfo>(); },
            systemButtonActionRole, "ui::chatlog::SystemMessageButtonActionType=2" },
        { "feed followed", [] { return visitorFeed(msg::RoomFeed::Type::Followed, 7); }, systemTextRole,
            "QString=carol followed the room" },
        { "feed rejoined icon", [] { return visitorFeed(msg::RoomFeed::Type::JoinedAgain, 7); },
            systemIconRole, "ui::chatlog::SystemMessageIconType=0" },
        { "feed unknown type", [] { return visitorFeed(msg::RoomFeed::Type(42), 7); }, systemTextRole,
            "QString=" },
        { "feed unknown icon", [] { return visitorFeed(msg::RoomFeed::Type(42), 7); }, systemIconRole,
            "ui::chatlog::SystemMessageIconType=0" },
        { "feed upgrade", [] { return visitorFeed(msg::RoomFeed::Type::SomeoneViewedWebcam, {}); },
            systemButtonActionRole, "ui::chatlog::SystemMessageButtonActionType=1" },
        { "feed live button", [] { return visitorFeed(msg::RoomFeed::Type::NowLive, 7); },
            systemButtonTextRole, "QString=View Webcam" },
        { "feed live user", [] { return visitorFeed(msg::RoomFeed::Type::NowLive, 7); },
            systemButtonUserIdRole, "int=7" },
        { "feed live nobody user", [] { return visitorFeed(msg::RoomFeed::Type::NowLive, {}); },
            systemButtonUserIdRole, "invalid" },
        { "feed live nobody button", [] { return visitorFeed(msg::RoomFeed::Type::NowLive, {}); },
            systemButtonTextRole, "QString=" },
        { "feed live user zero", [] { return visitorFeed(msg::RoomFeed::Type::NowLive, 0); },
            systemButtonActionRole, "ui::chatlog::SystemMessageButtonActionType=2" },
        { "feed joined user id", [] { return visitorFeed(msg::RoomFeed::Type::Joined, 7); },
            systemButtonUserIdRole, "invalid" },
    };
    // Returning a reference is fine because the static table outlives the call.
    return rows;
}

// EXPECT_EQ does not stop the loop, so one run lists all the rows that fail.
TEST(ChatlogMessageDataVisitorTest, AnswersEachKindAndRoleAsTheRowsReadThem)
{
    for (const VisitorRow& row : visitorRows()) {
        // Copied so that the two lambdas below can hold it by value.
        const VisitorSettings settings = row.settings;
        // A new visitor per row keeps a role or result of an earlier row from leaking into this
        // one. The callbacks go in by position: own user id, coloured text, incoming in black.
        ChatlogMessageDataVisitor visitor({ [] { return visitorOwnUid; },
            [settings] { return settings.coloredText; }, [settings] { return settings.incomingInBlack; } });
        // Held in a local so that the entry stays alive while the visitor reads it by reference.
        const msg::MessagePtr entry = row.make();
        EXPECT_EQ(visitorRender(visitor.data(*entry, row.role)), row.expected) << row.what;
    }
}

// Uses one visitor throughout, unlike the table test, because a setting cached at construction or
// a result lost between calls would not show with a fresh one.
TEST(ChatlogMessageDataVisitorTest, LocalIdFollowsTheEntryAndSettingsAreReadAtEachRequest)
{
    // Declared before the visitor, whose callback refers to it, so that it is destroyed after it.
    bool incomingInBlack = false;
    ChatlogMessageDataVisitor visitor({ [] { return visitorOwnUid; }, [] { return true; },
        [&incomingInBlack] { return incomingInBlack; } });
    // Sent by 1002, so it counts as incoming and the setting applies to it.
    const msg::MessagePtr text = visitorText([](auto& t) { t.textColor = QColor(Qt::blue); });
    // Compared with the entry's own id rather than a fixed number, since this test does not choose
    // that id.
    EXPECT_EQ(visitor.data(*text, localIdRole).toULongLong(), text->clientMessageId);
    EXPECT_EQ(visitor.data(*text, textColorRole).value<QColor>(), QColor(Qt::blue));
    // Nothing is told to the visitor about this change; the next request must ask the callback
    // again and switch from blue to the dark colour.
    incomingInBlack = true;
    EXPECT_EQ(visitor.data(*text, textColorRole).value<QColor>(), QColor(26, 29, 31, 229));

    // The result stays until the next visit, whatever role is set meanwhile.
    visitor.setRole(senderNameRole);
    // Goes through accept directly, where the calls above used data. The role has to be set before
    // this step, as the visit takes its answer for the role in force at that moment.
    text->accept(visitor);
    // Set without a second visit: if result() worked out its answer late, it would now answer for
    // giftIdRole and not give bob.
    visitor.setRole(giftIdRole);
    EXPECT_EQ(visitor.result().toString(), QStringLiteral("bob"));
}

} // namespace
