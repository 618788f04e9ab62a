#pragma once

#include "core/chatlog/messages/Gift.h"
#include "ui/chatlog/FontScale.h"

#include <QMetaType>
#include <QString>
#include <QUrl>

namespace ui::chatlog {

// Everything a row shows is read through one of these; the numbers travel in change notifications.
// Fixed to int: the model casts any role a view asks for, known or not.
enum ChatlogDataRole : int {
    itemTypeRole = Qt::UserRole,
    localIdRole = 257,
    timeRole = 258,
    groupedWithPreviousRole = 259,
    senderIdRole = 260,
    senderNameRole = 261,
    senderNameColorRole = 262,
    avatarRole = 263,
    senderGiftBadgeRole = 264,
    senderAchievementRole = 265,
    senderFlairRole = 266,
    senderBigSpenderTierRole = 267,
    senderAdminLevelRole = 268,
    backgroundStyleRole = 269,
    messageTextRole = 270,
    mentionsRole = 271,
    textColorRole = 272,
    flaggedRole = 273,
    revealedRole = 274,
    editedRole = 275,
    actionFailedRole = 276,
    actionFailedTextRole = 277,
    hasUrlPreviewRole = 278,
    urlPreviewUrlRole = 279,
    urlPreviewFaviconUrlRole = 280,
    urlPreviewSiteNameRole = 281,
    urlPreviewTitleRole = 282,
    urlPreviewDescriptionRole = 283,
    stickerIdRole = 284,
    stickerFrameRole = 285,
    chatlogImageRole = 286,
    blurImageRole = 287,
    welcomeTitleRole = 288,
    welcomeTextRole = 289,
    systemTextRole = 290,
    systemTimeRole = 291,
    systemIconRole = 292,
    systemBackgroundStyleRole = 293,
    systemButtonTextRole = 294,
    systemButtonActionRole = 295,
    systemButtonUserIdRole = 296,
    timestampTimeRole = 297,
    whisperTargetTextRole = 298,
    giftIdRole = 299,
    giftDescriptionRole = 300,
    giftSubtypeRole = 301,
    giftRoomIdRole = 302,
    recipientIdRole = 303,
    recipientNameRole = 304,
    recipientNameColorRole = 305,
    recipientGiftBadgeRole = 306,
    recipientAchievementRole = 307,
    recipientFlairRole = 308,
    publicInviteRoomNameRole = 309,
    publicInviteRoomPictureRole = 310,
    publicInvitePublisherCountRole = 311,
    publicInviteMemberCountRole = 312,
    publicInviteRoomIdRole = 313,
    publicInviteAdultRoomRole = 314,
    privateInviteRoomNameRole = 315,
    privateInviteRoomPictureRole = 316,
    privateInviteOwnerNameRole = 317,
    privateInvitePublisherCountRole = 318,
    privateInviteMemberCountRole = 319,
    privateInviteRoomIdRole = 320,
    msgCastTextRole = 321,
    msgCastButtonsRole = 322,
    deletedTextRole = 323,
    highlightWordsRole = 324,
    avatarsHiddenRole = 325,
    fontScaleRole = 326,
    groupSpacingRole = 327,
};

// The row widget a row is shown in.
enum ChatlogItemType {
    Text = 0,
    Sticker = 1,
    Image = 2,
    Welcome = 3,
    System = 4,
    Timestamp = 5,
    Whisper = 6,
    Gift = 7,
    PublicRoomInvite = 8,
    PrivateRoomInvite = 9,
    MsgCast = 10,
    NewDivider = 11,
    Loading = 12,
    Deleted = 13,
    // Between two message groups; shows no message.
    SpacerBetweenMessageGroups = 14,
};

enum class MessageBackgroundStyle : qint32 {
    None = 0,
    // Style 1 from another user.
    Marked = 1,
    // Style 1 from the own user.
    MarkedOwn = 2,
    Highlighted = 3,
};

// Any value outside the list is drawn as Warning.
enum class SystemMessageIconType : qint32 {
    Admin = 0,
    Video = 1,
    Follow = 2,
    Highlight = 3,
    CallEnded = 4,
    Joined = 5,
    Viewed = 6,
    Warning = 7,
    Webcam = 8,
    None = 9,
};

enum class SystemMessageButtonActionType : qint32 {
    ViewWebcam = 0,
    Upgrade = 1,
    // The button's click does nothing.
    None = 2,
};

struct MsgCastMessageButtonData
{
    QString text;
    QUrl url;
    bool flag = false;
    // 0 green, 1 blue, 2 outlined.
    int style = 1;

    bool operator==(const MsgCastMessageButtonData& other) const
    {
        return text == other.text && url == other.url && flag == other.flag && style == other.style;
    }
};

// The resource drawn for a system-row icon; empty for None.
QString systemMessageIconResource(SystemMessageIconType icon);

// Registers, once, every type that travels in the roles under its full name.
void registerChatlogMetaTypes();

} // namespace ui::chatlog

Q_DECLARE_METATYPE(ui::chatlog::ChatlogItemType)
Q_DECLARE_METATYPE(ui::chatlog::MessageBackgroundStyle)
Q_DECLARE_METATYPE(ui::chatlog::SystemMessageIconType)
Q_DECLARE_METATYPE(ui::chatlog::SystemMessageButtonActionType)
Q_DECLARE_METATYPE(ui::chatlog::MsgCastMessageButtonData)
Q_DECLARE_METATYPE(core::chatlog::messages::Gift::Subtype)
