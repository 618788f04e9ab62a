/*
 * Turns one chat log entry into the value of one display role. A request stores the role, the
 * entry's accept leads to the visit for its kind, and that visit gives resolveRole a lambda for
 * the roles particular to the kind. resolveRole answers the ids and the time itself and keeps the
 * value until the next visit. Rows that read like system notices fill a SystemRow and share one
 * lookup; rows with a sender record share another. An invalid QVariant means the kind has nothing
 * for that role. Role and result are single slots, so set, visit and read in that order.
 */
#include "ui/chatlog/ChatlogMessageDataVisitor.h"
#include "ui/chatlog/ChatlogMessageDataVisitor_p.h"

#include "core/Core.h"
#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Messages.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/BigSpenderTier.h"
#include "domain/RoomId.h"
#include "domain/chatlog/Mention.h"
#include "domain/gateway/ChatlogImage.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/chatlog/ChatlogMessageTexts.h"
#include "ui/chatlog/ChatlogMetrics.h"

#include <QCoreApplication>
#include <QMap>

namespace ui::chatlog {

namespace msg = core::chatlog::messages;
using core::chatlog::ChatlogUserInfo;

namespace {

// Stands in where there is no sender or recipient record to take a name color from.
const QColor visitorDefaultNameColor(26, 29, 31, 255);

// A line of nothing but line breaks would push every other line out of the listeners' view.
constexpr int kMostEmptyLinesInARow = 2;

// A carriage return is no break of its own. In a "\r\n" pair it counts as a blank character of the
// line it ends, so both go together when that line is dropped.
bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The text as a row shows it: runs of empty (or blank) lines cut to a few, the mentions moved
// along with the characters they cover.
struct ShownText
{
    QString text;
    // Positions count in the text of the same ShownText, so the two must not be mixed with the
    // original ones.
    QVector<brevont::domain::ExtractedMention> mentions;
};

// Notes the blank lines beyond the second in a row, copies what lies between them, then shifts the
// mentions. "a\n\n\n\n\nb" has four empty lines between the letters: those at 4 and 5 are dropped,
// which leaves "a\n\n\nb", and a mention starting at b moves from 6 to 4.
ShownText withFewEmptyLines(const QString& text, const QVector<brevont::domain::ExtractedMention>& mentions)
{
    ShownText shown { text, mentions };
    // (start, length) of each blank line dropped with its line break, in order.
    QVector<QPair<int, int>> dropped;
    int lineStart = 0;
    int emptyInARow = 0;
    // A line is judged when its break is reached, so whatever follows the last break is left as it
    // is, even if it is all spaces.
    for (int i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text.at(i)))
            continue;
        bool blank = true;
        for (int j = lineStart; j < i && blank; ++j)
            blank = text.at(j).isSpace();
        // The first line is the start of the text, not a gap between lines.
        if (blank && lineStart > 0) {
            // The count includes the current line: the first two blank lines of a run pass, the
            // third and later ones are noted.
            if (++emptyInARow > kMostEmptyLinesInARow)
                dropped.append({ lineStart, i + 1 - lineStart });
        } else {
            emptyInARow = 0;
        }
        lineStart = i + 1;
    }
    // With nothing to drop, the copies made at the start are already the answer.
    if (dropped.isEmpty())
        return shown;
    shown.text.clear();
    shown.text.reserve(text.size());
    // The first character neither copied nor skipped yet. The ranges are in order and do not
    // overlap, so it moves forward; two ranges in direct succession just add an empty piece.
    int from = 0;
    for (const auto& range : qAsConst(dropped)) {
        shown.text += QStringView(text).mid(from, range.first - from);
        from = range.first + range.second;
    }
    shown.text += QStringView(text).mid(from);
    // Subtracts the dropped characters that lie before a position. A position inside a dropped
    // line lands where that line began: with (4, 3) dropped, 5 and 7 both become 4, and 9 becomes
    // 6.
    const auto moved = [&dropped](int position) {
        int removed = 0;
        for (const auto& range : qAsConst(dropped)) {
            // The ranges are sorted, so no later one can lie before the position either.
            if (range.first >= position)
                break;
            removed += qMin(range.second, position - range.first);
        }
        return position - removed;
    };
    // Both ends are shifted separately, so a mention that spans a dropped line shrinks by the
    // length of that line.
    for (brevont::domain::ExtractedMention& mention : shown.mentions) {
        mention.start = moved(mention.start);
        mention.end = moved(mention.end);
    }
    return shown;
}

// The lambdas look up Core at each call and keep no pointer, so a visitor can be built before
// there is a Core or a signed-in user and still follows later changes. A missing link in a chain
// gives 0 for the id and false for the flags.
ChatlogMessageDataVisitor::Environment applicationEnvironment()
{
    ChatlogMessageDataVisitor::Environment env;
    env.ownUserId = [] {
        core::Core* c = core::Core::instance();
        return c && c->myUserInfo() ? c->myUserInfo()->uid() : 0;
    };
    env.coloredTextEnabled = [] {
        core::Core* c = core::Core::instance();
        return c && c->router() && c->router()->coloredTextV1Enabled();
    };
    env.showIncomingMessagesInBlack = [] {
        core::Core* c = core::Core::instance();
        brevont::domain::SettingsRepository* settings = c ? c->applicationSettingsRepository() : nullptr;
        // The order matters: the setting is read only once a current user is known to exist.
        return settings && settings->hasCurrentUser() && settings->showIncomingMessagesInBlack();
    };
    return env;
}

// Roles 261 to 268 from a sender record; a missing record reads as a deleted user.
QVariant visitorSenderRole(const ChatlogUserInfo* sender, ChatlogDataRole role)
{
    // The fallbacks have the same type as the real answers, so a caller converting the variant
    // needs no special case for a deleted user. avatarRole has no case and comes out invalid.
    switch (role) {
    case senderNameRole:
        return sender ? sender->name : QCoreApplication::translate("General", "DELETED USER");
    case senderNameColorRole:
        return sender ? sender->nameColor : visitorDefaultNameColor;
    case senderGiftBadgeRole:
        return QVariant::fromValue(sender ? sender->flair : brevont::domain::Gift());
    case senderAchievementRole:
        return QVariant::fromValue(sender ? sender->achievement : brevont::domain::Achievement());
    case senderFlairRole:
        return sender ? sender->flairIconName : QString();
    case senderBigSpenderTierRole:
        // The plain number is wrapped so that the variant carries the domain type; no record
        // counts as tier 0.
        return QVariant::fromValue(brevont::domain::BigSpenderTier(sender ? sender->bigSpenderTier : 0));
    case senderAdminLevelRole:
        return sender ? sender->adminLevel : 0;
    default:
        return {};
    }
}

// A range test, so it leans on the order of the enum: the sender roles must stay between these two
// ends. avatarRole is taken out by name, since visitorSenderRole has no answer for it.
bool visitorIsSenderRole(ChatlogDataRole role)
{
    return role >= senderNameRole && role <= senderAdminLevelRole && role != avatarRole;
}

// The names do not line up between the two enums. A Highlighted entry gets one of the Marked
// styles, depending on whether the signed-in user sent it, and an Emphasized entry gets the
// Highlighted style.
MessageBackgroundStyle visitorBackgroundStyle(msg::BackgroundKind kind, int senderId, int ownUserId)
{
    switch (kind) {
    case msg::BackgroundKind::Regular:
        return MessageBackgroundStyle::None;
    case msg::BackgroundKind::Highlighted:
        return senderId == ownUserId ? MessageBackgroundStyle::MarkedOwn : MessageBackgroundStyle::Marked;
    case msg::BackgroundKind::Emphasized:
        return MessageBackgroundStyle::Highlighted;
    }
    // Catches values with no case above. Without a default label the compiler can warn when a kind
    // is added and not handled.
    return MessageBackgroundStyle::None;
}

// An entry that has not failed gives an empty string, in step with actionFailedRole, which tests
// the same field.
QString visitorFailedActionText(const std::optional<msg::MessageAction>& failed)
{
    if (!failed)
        return {};
    switch (*failed) {
    case msg::MessageAction::Send:
        return QCoreApplication::translate("General", "Send failed");
    case msg::MessageAction::Edit:
        return QCoreApplication::translate("General", "Edit failed");
    case msg::MessageAction::Delete:
        return QCoreApplication::translate("General", "Delete failed");
    }
    return {};
}

// Roles 290 to 295 of a system row; the icon, text and button differ by kind.
struct SystemRow
{
    QString text;
    // Stays an invalid QDateTime unless the visit sets it, as the one for calls does.
    QDateTime time;
    // The defaults stand for no icon, no background and no button, so a visit sets just what its
    // kind has.
    SystemMessageIconType icon = SystemMessageIconType::None;
    MessageBackgroundStyle background = MessageBackgroundStyle::None;
    QString buttonText;
    SystemMessageButtonActionType action = SystemMessageButtonActionType::None;
};

// Enums go through fromValue to keep their own type inside the variant. systemButtonUserIdRole has
// no case here; the visit for the room feed answers it before it builds a row.
QVariant visitorSystemRole(const SystemRow& row, ChatlogDataRole role)
{
    switch (role) {
    case systemTextRole:
        return row.text;
    case systemTimeRole:
        return row.time;
    case systemIconRole:
        return QVariant::fromValue(row.icon);
    case systemBackgroundStyleRole:
        return QVariant::fromValue(row.background);
    case systemButtonTextRole:
        return row.buttonText;
    case systemButtonActionRole:
        return QVariant::fromValue(row.action);
    default:
        return {};
    }
}

// The table is built on the first call and then reused. Left shares the icon of Joined, and a type
// without an entry falls back to Admin.
SystemMessageIconType roomFeedIcon(msg::RoomFeed::Type type)
{
    static const QMap<msg::RoomFeed::Type, SystemMessageIconType> icons = {
        { msg::RoomFeed::Type::Joined, SystemMessageIconType::Joined },
        { msg::RoomFeed::Type::Left, SystemMessageIconType::Joined },
        { msg::RoomFeed::Type::JoinedAgain, SystemMessageIconType::Admin },
        { msg::RoomFeed::Type::LeftAgain, SystemMessageIconType::Admin },
        { msg::RoomFeed::Type::Followed, SystemMessageIconType::Follow },
        { msg::RoomFeed::Type::SomeoneViewedWebcam, SystemMessageIconType::Viewed },
        { msg::RoomFeed::Type::AnonymousViewedWebcam, SystemMessageIconType::Viewed },
        { msg::RoomFeed::Type::ViewedWebcam, SystemMessageIconType::Viewed },
        { msg::RoomFeed::Type::NowLive, SystemMessageIconType::Webcam },
    };
    return icons.value(type, SystemMessageIconType::Admin);
}

// Limits the style to 0, 1 or 2: 0 and 2 pass unchanged, while 1 and anything else, such as 7 or
// -1, gives 1.
int msgCastButtonStyle(qint32 type)
{
    return type == 0 || type == 2 ? type : 1;
}

} // namespace

// The environment is const, so the functions a visitor asks are fixed here, though their answers
// may change from one request to the next.
ChatlogMessageDataVisitorPrivate::ChatlogMessageDataVisitorPrivate(
    ChatlogMessageDataVisitor* q, ChatlogMessageDataVisitor::Environment env)
    : q(q)
    , environment(std::move(env))
{
}

// Every visit ends here. The previous answer is cleared first, so a role without an answer yields
// an invalid variant and not a value left over from another entry. The local id, the time and the
// sender id come from the Message base; a kind cannot replace them, because roleFunction is not
// asked for those roles.
void ChatlogMessageDataVisitorPrivate::resolveRole(
    const msg::Message& message, const RoleFunction& roleFunction)
{
    result = QVariant();
    switch (role) {
    case localIdRole:
        // Cast so that the variant holds a plain int, as it also does for the sender id below.
        result = static_cast<int>(message.clientMessageId);
        break;
    case timeRole:
        result = message.time;
        break;
    case senderIdRole:
        result = static_cast<int>(message.senderId);
        break;
    default:
        // Loading and divider entries pass an empty function, and calling one would throw
        // std::bad_function_call.
        if (roleFunction)
            result = roleFunction(role);
        break;
    }
}

ChatlogMessageDataVisitor::ChatlogMessageDataVisitor()
    : ChatlogMessageDataVisitor(applicationEnvironment())
{
}

ChatlogMessageDataVisitor::ChatlogMessageDataVisitor(Environment environment)
    : d(std::make_unique<ChatlogMessageDataVisitorPrivate>(this, std::move(environment)))
{
    // The default constructor delegates here, so this has run before any visit puts a chat log
    // type into a QVariant.
    registerChatlogMetaTypes();
}

// Defined here because unique_ptr needs the complete private class to delete it, and the header
// only declares that class.
ChatlogMessageDataVisitor::~ChatlogMessageDataVisitor() = default;

// Leaves the result alone: until an entry is visited, result still gives the previous answer.
void ChatlogMessageDataVisitor::setRole(ChatlogDataRole role)
{
    d->role = role;
}

QVariant ChatlogMessageDataVisitor::result() const
{
    return d->result;
}

// The role has to be set before accept, since the visit reads it through resolveRole. The answer
// is returned by value, so a later request does not change what the caller holds.
QVariant ChatlogMessageDataVisitor::data(msg::Message& message, ChatlogDataRole role)
{
    setRole(role);
    message.accept(*this);
    return result();
}

// The lambda fills the whole row for each role asked and then picks one field, which keeps the
// text, time and icon of a kind together. Capturing the message by reference holds because
// resolveRole calls the function before visit returns and does not keep it.
void ChatlogMessageDataVisitor::visit(msg::CallInfo& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) {
        SystemRow row;
        row.text = callInfoText(message);
        row.time = message.time;
        row.icon = SystemMessageIconType::CallEnded;
        return visitorSystemRole(row, role);
    });
}

void ChatlogMessageDataVisitor::visit(msg::Deleted& message)
{
    // The return type is spelled out because "return {}" gives the compiler nothing to deduce it
    // from.
    d->resolveRole(message, [&message](ChatlogDataRole role) -> QVariant {
        if (visitorIsSenderRole(role))
            return visitorSenderRole(message.senderInfo.get(), role);
        if (role != deletedTextRole)
            return {};
        // Deletion by an administrator wins over the other two texts. Otherwise the shorter text
        // is for a row that has a sender record to show, the longer one for a row without it.
        if (message.deletedByAdmin)
            return QCoreApplication::translate("General", "Deleted by an Administrator");
        return message.senderInfo ? QCoreApplication::translate("General", "Deleted")
                                  : QCoreApplication::translate("General", "Deleted Message");
    });
}

void ChatlogMessageDataVisitor::visit(msg::Gift& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) -> QVariant {
        const ChatlogUserInfo* receiver = message.receiverInfo.get();
        switch (role) {
        // Named one by one instead of tested with visitorIsSenderRole, so the big spender tier and
        // admin level of a gift's sender come out invalid.
        case senderNameRole:
        case senderNameColorRole:
        case senderGiftBadgeRole:
        case senderAchievementRole:
        case senderFlairRole:
            return visitorSenderRole(message.senderInfo.get(), role);
        case messageTextRole:
            return message.text;
        case giftIdRole:
            return message.giftId.value();
        case giftDescriptionRole:
            return message.giftName;
        case giftSubtypeRole:
            return QVariant::fromValue(message.subtype);
        case giftRoomIdRole:
            // A gift without a room gives a default RoomId, not an invalid variant.
            return QVariant::fromValue(message.receiverRoomId.value_or(brevont::domain::RoomId()));
        case recipientIdRole:
            return receiver ? static_cast<int>(receiver->userId) : 0;
        case recipientNameRole:
            // A room field that is present wins over the receiver record, and each field decides
            // for itself. A gift with a room name but no room color shows that name in the
            // receiver's color, or in the default color if there is no receiver.
            if (message.receiverRoomName)
                return *message.receiverRoomName;
            return receiver ? receiver->name : QString();
        case recipientNameColorRole:
            if (message.receiverRoomNameColor)
                return *message.receiverRoomNameColor;
            return receiver ? receiver->nameColor : visitorDefaultNameColor;
        // The badge and the flair have no room counterpart, so they come from the receiver record
        // or are empty.
        case recipientGiftBadgeRole:
            return QVariant::fromValue(receiver ? receiver->flair : brevont::domain::Gift());
        case recipientAchievementRole:
            if (message.receiverRoomAchievement)
                return QVariant::fromValue(*message.receiverRoomAchievement);
            return QVariant::fromValue(receiver ? receiver->achievement : brevont::domain::Achievement());
        case recipientFlairRole:
            return receiver ? receiver->flairIconName : QString();
        default:
            return {};
        }
    });
}

void ChatlogMessageDataVisitor::visit(msg::HighlightedInfo& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) {
        SystemRow row;
        row.text = highlightedInfoText(message);
        row.icon = SystemMessageIconType::Highlight;
        // The one system row that sets a background; the others keep None.
        row.background = MessageBackgroundStyle::Highlighted;
        return visitorSystemRole(row, role);
    });
}

// Sets the text alone, so the row has no icon, background or button.
void ChatlogMessageDataVisitor::visit(msg::HistoryCleared& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) {
        SystemRow row;
        row.text = historyClearedText(message);
        return visitorSystemRole(row, role);
    });
}

void ChatlogMessageDataVisitor::visit(msg::Image& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) -> QVariant {
        if (visitorIsSenderRole(role))
            return visitorSenderRole(message.senderInfo.get(), role);
        // The image record goes out whole in one variant, so the row takes its details from there
        // and not from further roles.
        if (role == chatlogImageRole)
            return QVariant::fromValue(message.image);
        return {};
    });
}

// With an empty function the ids and the time are still answered, and any other role is invalid.
void ChatlogMessageDataVisitor::visit(msg::Loading& message)
{
    d->resolveRole(message, {});
}

void ChatlogMessageDataVisitor::visit(msg::LocalWarning& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) {
        SystemRow row;
        row.text = localWarningText(message);
        // Unavailable history is shown as a plain line; the other local warnings carry the warning
        // icon.
        row.icon = message.warning == msg::LocalWarning::Kind::HistoryUnavailable
            ? SystemMessageIconType::None
            : SystemMessageIconType::Warning;
        return visitorSystemRole(row, role);
    });
}

void ChatlogMessageDataVisitor::visit(msg::MsgCast& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) -> QVariant {
        switch (role) {
        // The name is stored in the message and not in a user record, so the name color, badges
        // and other sender details come out invalid.
        case senderNameRole:
            return message.senderName;
        case msgCastTextRole:
            // The HTML the row lays out; the banner line is only part of the copied text.
            return message.body;
        // The list keeps the order of the message, and each style is limited to a known one on the
        // way. A message without buttons gives an empty list, not an invalid variant.
        case msgCastButtonsRole: {
            QList<QVariant> buttons;
            for (const msg::MsgCast::Button& button : message.buttons) {
                buttons.append(QVariant::fromValue(MsgCastMessageButtonData {
                    button.text, button.url, button.sson, msgCastButtonStyle(button.style) }));
            }
            return buttons;
        }
        default:
            return {};
        }
    });
}

// As with a loading entry, nothing beyond the common roles is answered.
void ChatlogMessageDataVisitor::visit(msg::NewDivider& message)
{
    d->resolveRole(message, {});
}

// Private invites have roles of their own, apart from those of public ones, so asking one kind for
// the other's role gives an invalid variant. The owner's name exists only here.
void ChatlogMessageDataVisitor::visit(msg::PrivateRoomInvite& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) -> QVariant {
        switch (role) {
        case privateInviteRoomNameRole:
            return message.roomName;
        case privateInviteOwnerNameRole:
            return message.ownerName;
        case privateInvitePublisherCountRole:
            return message.publisherCount;
        case privateInviteMemberCountRole:
            return message.memberCount;
        case privateInviteRoomIdRole:
            return QVariant::fromValue(message.roomId);
        default:
            return {};
        }
    });
}

// The counterpart for public rooms, which has the adult flag in place of an owner's name.
void ChatlogMessageDataVisitor::visit(msg::PublicRoomInvite& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) -> QVariant {
        switch (role) {
        case publicInviteRoomNameRole:
            return message.roomName;
        case publicInvitePublisherCountRole:
            return message.publisherCount;
        case publicInviteMemberCountRole:
            return message.memberCount;
        case publicInviteRoomIdRole:
            return QVariant::fromValue(message.roomId);
        case publicInviteAdultRoomRole:
            return message.adult;
        default:
            return {};
        }
    });
}

void ChatlogMessageDataVisitor::visit(msg::RoomFeed& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) -> QVariant {
        // Without a named member there is no webcam to open, so no button either.
        const bool liveMember
            = message.feedType == msg::RoomFeed::Type::NowLive && message.memberId && *message.memberId != 0;
        // Answered before the row is built, as no SystemRow field holds the id. It is set under
        // the same condition as the View Webcam button, so that button comes with an id and the
        // Upgrade button without one.
        if (role == systemButtonUserIdRole)
            return liveMember ? QVariant(static_cast<int>(*message.memberId)) : QVariant();
        SystemRow row;
        row.text = roomFeedText(message);
        row.icon = roomFeedIcon(message.feedType);
        // The two buttons exclude each other, since liveMember requires the NowLive type. A
        // NowLive entry with member id 0 keeps its text and webcam icon but gets no button.
        if (message.feedType == msg::RoomFeed::Type::SomeoneViewedWebcam) {
            row.buttonText = QCoreApplication::translate("General", "Upgrade to see who!");
            row.action = SystemMessageButtonActionType::Upgrade;
        } else if (liveMember) {
            row.buttonText = QCoreApplication::translate("General", "View Webcam");
            row.action = SystemMessageButtonActionType::ViewWebcam;
        }
        return visitorSystemRole(row, role);
    });
}

// The title is the room's name and the body is the welcome text; neither goes through a SystemRow,
// so the system roles stay invalid here.
void ChatlogMessageDataVisitor::visit(msg::RoomWelcome& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) -> QVariant {
        if (role == welcomeTitleRole)
            return message.roomName;
        if (role == welcomeTextRole)
            return message.text;
        return {};
    });
}

// The text is shown as the message holds it, while a local warning has its text composed from the
// warning's kind.
void ChatlogMessageDataVisitor::visit(msg::ServerWarning& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) {
        SystemRow row;
        row.text = message.text;
        row.icon = SystemMessageIconType::Warning;
        return visitorSystemRole(row, role);
    });
}

void ChatlogMessageDataVisitor::visit(msg::Sticker& message)
{
    const Environment& env = d->environment;
    d->resolveRole(message, [&message, &env](ChatlogDataRole role) -> QVariant {
        if (visitorIsSenderRole(role))
            return visitorSenderRole(message.senderInfo.get(), role);
        switch (role) {
        case backgroundStyleRole:
            // A caller may leave an environment function empty, so it is tested before the call.
            // Without it the own id counts as 0, the same as when nobody is signed in.
            return QVariant::fromValue(visitorBackgroundStyle(
                message.backgroundKind, message.senderId, env.ownUserId ? env.ownUserId() : 0));
        case actionFailedRole:
            return message.failedAction.has_value();
        case actionFailedTextRole:
            return visitorFailedActionText(message.failedAction);
        case stickerIdRole:
            return message.stickerId;
        default:
            return {};
        }
    });
}

void ChatlogMessageDataVisitor::visit(msg::Text& message)
{
    // A reference is enough: the environment belongs to the private object, which outlives the
    // visit.
    const Environment& env = d->environment;
    d->resolveRole(message, [&message, &env](ChatlogDataRole role) -> QVariant {
        if (visitorIsSenderRole(role))
            return visitorSenderRole(message.senderInfo.get(), role);
        // May be absent, so each use below tests it before reading a field.
        const auto& preview = message.urlMetadata;
        switch (role) {
        case backgroundStyleRole:
            return QVariant::fromValue(visitorBackgroundStyle(
                message.backgroundKind, message.senderId, env.ownUserId ? env.ownUserId() : 0));
        case messageTextRole:
            // Text and mentions are two requests, each running the same function on the same
            // input. Both must go through it, or the mention positions would not fit the text on
            // the row.
            return withFewEmptyLines(message.text, message.mentions).text;
        case mentionsRole:
            return QVariant::fromValue(withFewEmptyLines(message.text, message.mentions).mentions);
        case textColorRole: {
            // The sender's color needs both a color in the message and the feature switched on.
            // With the feature off, even the user's own messages are dark.
            if (message.textColor && env.coloredTextEnabled && env.coloredTextEnabled()) {
                // The black setting is about incoming messages, so own ones keep their color
                // whatever it says. Without an ownUserId function no message counts as own.
                const bool own = env.ownUserId && message.senderId == env.ownUserId();
                if (own || !(env.showIncomingMessagesInBlack && env.showIncomingMessagesInBlack()))
                    return *message.textColor;
            }
            return colors::dark90();
        }
        case flaggedRole:
            return message.reported;
        case editedRole:
            return message.edited;
        case actionFailedRole:
            return message.failedAction.has_value();
        case actionFailedTextRole:
            return visitorFailedActionText(message.failedAction);
        case hasUrlPreviewRole:
            // A valid address is not enough: the site name, title or description must have some
            // text. A preview with just a favicon is not shown.
            return preview && preview->url.isValid()
                && !(preview->siteName.isEmpty() && preview->title.isEmpty()
                    && preview->description.isEmpty());
        case urlPreviewUrlRole:
            // Without a preview the answer is an empty string, not an invalid variant, like the
            // other preview roles below.
            return preview ? QVariant(preview->url) : QVariant(QString());
        case urlPreviewFaviconUrlRole:
            return preview ? preview->faviconUrl : QString();
        case urlPreviewSiteNameRole:
            return preview ? preview->siteName : QString();
        case urlPreviewTitleRole:
            return preview ? preview->title : QString();
        case urlPreviewDescriptionRole:
            return preview ? preview->description : QString();
        default:
            return {};
        }
    });
}

// timestampTimeRole gives the same value as timeRole, which resolveRole has already dealt with.
void ChatlogMessageDataVisitor::visit(msg::Timestamp& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) -> QVariant {
        return role == timestampTimeRole ? QVariant(message.time) : QVariant();
    });
}

void ChatlogMessageDataVisitor::visit(msg::Unsupported& message)
{
    // Nothing is captured, because the notice is the same for each unsupported entry; the ids and
    // the time still come from the message itself.
    d->resolveRole(message, [](ChatlogDataRole role) {
        SystemRow row;
        row.text = QCoreApplication::translate("General",
            "Your version of Brevont doesn't support this content. Please update the app to view it.");
        row.icon = SystemMessageIconType::Warning;
        return visitorSystemRole(row, role);
    });
}

// Takes the sender's name from the message, as whispers are read here without a user record. Other
// sender roles are therefore invalid.
void ChatlogMessageDataVisitor::visit(msg::Whisper& message)
{
    const Environment& env = d->environment;
    d->resolveRole(message, [&message, &env](ChatlogDataRole role) -> QVariant {
        switch (role) {
        case senderNameRole:
            return message.senderName;
        case messageTextRole:
            // Passed on as it is; long runs of empty lines are cut in ordinary text messages, not
            // in whispers.
            return message.text;
        case whisperTargetTextRole:
            // The wording depends on the signed-in user, so the id is read again at each request
            // and is 0 if it cannot be had.
            return whisperDirectionText(message, env.ownUserId ? env.ownUserId() : 0);
        default:
            return {};
        }
    });
}

// The text is composed from the message, and the video icon is what sets this row apart from other
// system rows.
void ChatlogMessageDataVisitor::visit(msg::YouTubeVideoInfo& message)
{
    d->resolveRole(message, [&message](ChatlogDataRole role) {
        SystemRow row;
        row.text = youTubeVideoInfoText(message);
        row.icon = SystemMessageIconType::Video;
        return visitorSystemRole(row, role);
    });
}

} // namespace ui::chatlog
