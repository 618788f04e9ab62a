/*
 * Turns a system row's icon value into a Qt resource path, and makes the types carried by the chat
 * log roles known to Qt's meta-type system by name. The two functions are independent of each
 * other and keep no state beyond a once-only guard around the registration.
 */
#include "ui/chatlog/ChatlogRoles.h"

#include "domain/BigSpenderTier.h"
#include "domain/RoomId.h"
#include "domain/chatlog/Mention.h"
#include "domain/gateway/ChatlogImage.h"
#include "domain/gateway/GiftRecords.h"

namespace ui::chatlog {

QString systemMessageIconResource(SystemMessageIconType icon)
{
    switch (icon) {
    case SystemMessageIconType::Admin:
        return QStringLiteral(":/resources/images/common/system_msg_admin.svg");
    case SystemMessageIconType::Video:
        return QStringLiteral(":/resources/images/common/system_msg_video.svg");
    case SystemMessageIconType::Follow:
        return QStringLiteral(":/resources/images/common/system_msg_follow.svg");
    case SystemMessageIconType::Highlight:
        return QStringLiteral(":/resources/images/common/system_msg_highlight.svg");
    case SystemMessageIconType::CallEnded:
        return QStringLiteral(":/resources/images/common/system_msg_call_ended.svg");
    case SystemMessageIconType::Joined:
        return QStringLiteral(":/resources/images/common/system_msg_joined.svg");
    case SystemMessageIconType::Viewed:
        return QStringLiteral(":/resources/images/common/system_msg_viewed.svg");
    case SystemMessageIconType::Webcam:
        return QStringLiteral(":/resources/images/common/system_msg_webcam.svg");
    // The null QString means there is nothing to load, so callers check for an empty path first.
    case SystemMessageIconType::None:
        return {};
    case SystemMessageIconType::Warning:
    // The enum has a fixed underlying type, so a number cast to it, such as 12, is valid and lands
    // here. A newly added enumerator also shows the warning icon until it gets its own case.
    default:
        return QStringLiteral(":/resources/images/common/system_msg_warning.svg");
    }
}

void registerChatlogMetaTypes()
{
    // The static's initializer runs on the first call only; later calls skip it, and concurrent
    // first calls wait for it to finish.
    static const bool registered = [] {
        fontScaleMetaTypeId();
        // The compiler does not check these strings against the template arguments. Qt looks types
        // up by this text, for example for queued signal arguments, so a renamed type needs its
        // string changed too.
        qRegisterMetaType<ChatlogItemType>("ui::chatlog::ChatlogItemType");
        qRegisterMetaType<MessageBackgroundStyle>("ui::chatlog::MessageBackgroundStyle");
        qRegisterMetaType<SystemMessageIconType>("ui::chatlog::SystemMessageIconType");
        qRegisterMetaType<SystemMessageButtonActionType>("ui::chatlog::SystemMessageButtonActionType");
        qRegisterMetaType<MsgCastMessageButtonData>("ui::chatlog::MsgCastMessageButtonData");
        // Unqualified, Gift would name the ChatlogItemType enumerator in this namespace.
        qRegisterMetaType<core::chatlog::messages::Gift::Subtype>("core::chatlog::messages::Gift::Subtype");
        qRegisterMetaType<QVector<brevont::domain::ExtractedMention>>(
            "QVector<brevont::domain::ExtractedMention>");
        qRegisterMetaType<std::shared_ptr<brevont::domain::ChatlogImage>>(
            "std::shared_ptr<brevont::domain::ChatlogImage>");
        qRegisterMetaType<brevont::domain::RoomId>("brevont::domain::RoomId");
        qRegisterMetaType<brevont::domain::Gift>("brevont::domain::Gift");
        qRegisterMetaType<brevont::domain::Achievement>("brevont::domain::Achievement");
        qRegisterMetaType<brevont::domain::BigSpenderTier>("brevont::domain::BigSpenderTier");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace ui::chatlog
