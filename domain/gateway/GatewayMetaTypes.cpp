/*
 * Registers the value types carried by gateway signals with Qt's meta-type system. A queued
 * connection copies each argument into an event and later destroys the copy, knowing it only by
 * its type id, so the type has to be registered first. registerGatewayMetaTypes runs through one
 * flat list, and registerAs turns each entry into a registration. The only state is a static flag
 * that lets the list run once per process. Make the call before the first queued connection that
 * looks up one of these types by name.
 */
#include "domain/gateway/GatewayMetaTypes.h"

#include "domain/BigSpenderTier.h"
#include "domain/ServerGateway.h"

#include <QMetaObject>

namespace brevont::domain {

namespace {

// T and name are independent: the compiler does not check that they agree, so a misspelt name
// still builds and registers a name that no signal uses. T must be a complete type that can be
// default-constructed and copied, because Qt instantiates its construction and destruction here.
// The array returned by normalizedType is a temporary that lives until the end of the full
// expression, so constData() stays valid during the call; keeping the pointer for a later
// statement would leave it dangling.
template <typename T> void registerAs(const char* name)
{
    // Under the name the signal signatures spell, so that the meta-object finds the type.
    qRegisterMetaType<T>(QMetaObject::normalizedType(name).constData());
}

} // namespace

// The mention types are not in this list; registerMentionMetaTypes handles those, so code that
// needs both sets calls both functions.
void registerGatewayMetaTypes()
{
    // The language guards the initialisation of a local static: the first caller runs the list, a
    // concurrent caller waits until it has finished, and later callers pass straight through. To
    // add a type, put an entry inside this lambda, with the fully qualified name in both places.
    static const bool done = [] {
        // Normalisation removes the space after a comma, so "QPair<A, B>" and "QPair<A,B>" end up
        // as the same name. A container needs its own entry, since registering the element type
        // does not cover it.
        registerAs<QVector<QPair<brevont::domain::UserId, QString>>>(
            "QVector<QPair<brevont::domain::UserId,QString>>");
        registerAs<QVector<brevont::domain::RoomInfoModel>>("QVector<brevont::domain::RoomInfoModel>");
        registerAs<QVector<brevont::domain::RoomUnreadInfo>>("QVector<brevont::domain::RoomUnreadInfo>");
        registerAs<QVector<brevont::domain::im::RecentConversation>>(
            "QVector<brevont::domain::im::RecentConversation>");
        registerAs<QVector<brevont::domain::rooms::RoomInfo>>("QVector<brevont::domain::rooms::RoomInfo>");
        registerAs<brevont::domain::Achievement>("brevont::domain::Achievement");
        registerAs<brevont::domain::BigSpenderTier>("brevont::domain::BigSpenderTier");
        registerAs<brevont::domain::AdminMuteMicRequestData>("brevont::domain::AdminMuteMicRequestData");
        registerAs<brevont::domain::AudioConnectIpAndPortData>("brevont::domain::AudioConnectIpAndPortData");
        registerAs<brevont::domain::AudioReconnectIpAndPortData>(
            "brevont::domain::AudioReconnectIpAndPortData");
        // Names of simple id types are listed too, because a lookup goes by the text in the
        // signal's signature. If such a name is an alias of a type Qt already knows, the entry
        // adds the name to that type's existing id.
        registerAs<brevont::domain::ClientMessageId>("brevont::domain::ClientMessageId");
        registerAs<brevont::domain::FeaturedModeChangedData>("brevont::domain::FeaturedModeChangedData");
        registerAs<brevont::domain::FirebaseCustomToken>("brevont::domain::FirebaseCustomToken");
        registerAs<brevont::domain::Gift>("brevont::domain::Gift");
        registerAs<brevont::domain::IncomingStickerMessageData>(
            "brevont::domain::IncomingStickerMessageData");
        registerAs<brevont::domain::IncomingSystemMessageData>("brevont::domain::IncomingSystemMessageData");
        registerAs<brevont::domain::IncomingTextMessageData>("brevont::domain::IncomingTextMessageData");
        registerAs<brevont::domain::IncomingWelcomeMessageData>(
            "brevont::domain::IncomingWelcomeMessageData");
        registerAs<brevont::domain::IncomingWhisperMessageData>(
            "brevont::domain::IncomingWhisperMessageData");
        registerAs<brevont::domain::LogoutReason>("brevont::domain::LogoutReason");
        registerAs<brevont::domain::MemberBigSpenderTierChangedData>(
            "brevont::domain::MemberBigSpenderTierChangedData");
        registerAs<brevont::domain::MemberJoinedData>("brevont::domain::MemberJoinedData");
        registerAs<brevont::domain::MemberLeftData>("brevont::domain::MemberLeftData");
        registerAs<brevont::domain::MemberListData>("brevont::domain::MemberListData");
        registerAs<brevont::domain::MemberMicRequestCancelData>(
            "brevont::domain::MemberMicRequestCancelData");
        registerAs<brevont::domain::MemberMicRequestData>("brevont::domain::MemberMicRequestData");
        registerAs<brevont::domain::MemberMuteStateChangedData>(
            "brevont::domain::MemberMuteStateChangedData");
        registerAs<brevont::domain::MemberStartedViewingYouData>(
            "brevont::domain::MemberStartedViewingYouData");
        registerAs<brevont::domain::MemberVgiftStatusChangedData>(
            "brevont::domain::MemberVgiftStatusChangedData");
        registerAs<brevont::domain::MessageCastData>("brevont::domain::MessageCastData");
        registerAs<brevont::domain::MyUserInfoData>("brevont::domain::MyUserInfoData");
        registerAs<brevont::domain::NetworkEndpoint>("brevont::domain::NetworkEndpoint");
        registerAs<brevont::domain::OtlTokenForFirebaseTokenError>(
            "brevont::domain::OtlTokenForFirebaseTokenError");
        registerAs<brevont::domain::Phone>("brevont::domain::Phone");
        registerAs<brevont::domain::PrivacyLevel>("brevont::domain::PrivacyLevel");
        registerAs<brevont::domain::PrivateRoomPasswordRequiredData>(
            "brevont::domain::PrivateRoomPasswordRequiredData");
        registerAs<brevont::domain::PublicRoomPasswordRequiredData>(
            "brevont::domain::PublicRoomPasswordRequiredData");
        registerAs<brevont::domain::RefreshRoomInfoData>("brevont::domain::RefreshRoomInfoData");
        registerAs<brevont::domain::RestrictionTypeChangeData>("brevont::domain::RestrictionTypeChangeData");
        registerAs<brevont::domain::RoomAchievementLevelChangedData>(
            "brevont::domain::RoomAchievementLevelChangedData");
        registerAs<brevont::domain::RoomFollowerChangedData>("brevont::domain::RoomFollowerChangedData");
        registerAs<brevont::domain::RoomId>("brevont::domain::RoomId");
        registerAs<brevont::domain::RoomInvitation>("brevont::domain::RoomInvitation");
        registerAs<brevont::domain::RoomJoinData>("brevont::domain::RoomJoinData");
        registerAs<brevont::domain::RoomJoinFailure>("brevont::domain::RoomJoinFailure");
        registerAs<brevont::domain::RoomMassRestrictData>("brevont::domain::RoomMassRestrictData");
        registerAs<brevont::domain::RoomMemberRestrictData>("brevont::domain::RoomMemberRestrictData");
        registerAs<brevont::domain::RoomMemberUnrestrictData>("brevont::domain::RoomMemberUnrestrictData");
        registerAs<brevont::domain::RoomProtectedModeParams>("brevont::domain::RoomProtectedModeParams");
        registerAs<brevont::domain::RoomPublisherChangedData>("brevont::domain::RoomPublisherChangedData");
        registerAs<brevont::domain::RoomStatusMessageData>("brevont::domain::RoomStatusMessageData");
        registerAs<brevont::domain::RoomUpdateNotificationLevelData>(
            "brevont::domain::RoomUpdateNotificationLevelData");
        registerAs<brevont::domain::ServerMessageId>("brevont::domain::ServerMessageId");
        // Q_DECLARE_METATYPE beside the type makes it usable in QVariant at compile time, but does
        // not by itself enter its name in the run-time registry; this call does.
        registerAs<brevont::domain::UpgradeStrategy>("brevont::domain::UpgradeStrategy");
        registerAs<brevont::domain::UserId>("brevont::domain::UserId");
        registerAs<brevont::domain::UserOnlineStatus>("brevont::domain::UserOnlineStatus");
        registerAs<brevont::domain::YouTubeControlData>("brevont::domain::YouTubeControlData");
        registerAs<brevont::domain::YouWereBannedData>("brevont::domain::YouWereBannedData");
        registerAs<brevont::domain::YouWereBouncedData>("brevont::domain::YouWereBouncedData");
        registerAs<brevont::domain::YouWereKickedWithMessageData>(
            "brevont::domain::YouWereKickedWithMessageData");
        registerAs<brevont::domain::ZezBrowserType>("brevont::domain::ZezBrowserType");
        registerAs<brevont::domain::ZulOnlineState>("brevont::domain::ZulOnlineState");
        // The im types share short names with types above, such as IncomingTextMessageData and
        // IncomingStickerMessageData, but are distinct types. Only the namespace in the name keeps
        // the two registrations apart, so it must not be shortened.
        registerAs<brevont::domain::im::IncomingImageMessageData>(
            "brevont::domain::im::IncomingImageMessageData");
        registerAs<brevont::domain::im::IncomingStickerMessageData>(
            "brevont::domain::im::IncomingStickerMessageData");
        registerAs<brevont::domain::im::IncomingTextMessageData>(
            "brevont::domain::im::IncomingTextMessageData");
        registerAs<brevont::domain::rooms::AdminUpdateResponse>(
            "brevont::domain::rooms::AdminUpdateResponse");
        registerAs<brevont::domain::rooms::ClearPasswordResponse>(
            "brevont::domain::rooms::ClearPasswordResponse");
        registerAs<brevont::domain::rooms::ClearRoomHistoryResponse>(
            "brevont::domain::rooms::ClearRoomHistoryResponse");
        registerAs<brevont::domain::rooms::CreateResponse>("brevont::domain::rooms::CreateResponse");
        registerAs<brevont::domain::rooms::DeleteRoomResponse>("brevont::domain::rooms::DeleteRoomResponse");
        registerAs<brevont::domain::rooms::GetPasswordResponse>(
            "brevont::domain::rooms::GetPasswordResponse");
        registerAs<brevont::domain::rooms::RegenerateJoinTokenResponse>(
            "brevont::domain::rooms::RegenerateJoinTokenResponse");
        // Qt knows QString and bool by itself, but not an optional around them. The optional lets
        // a signal tell "no value" from an empty string or false.
        registerAs<std::optional<QString>>("std::optional<QString>");
        registerAs<std::optional<bool>>("std::optional<bool>");
        registerAs<std::optional<brevont::domain::MyRoomInfo>>("std::optional<brevont::domain::MyRoomInfo>");
        registerAs<std::optional<brevont::domain::RoomId>>("std::optional<brevont::domain::RoomId>");
        registerAs<std::optional<brevont::domain::ZezMessageContext>>(
            "std::optional<brevont::domain::ZezMessageContext>");
        // qint32 and int are the same C++ type, yet lookup compares names: a signal that spells
        // std::optional<int> would not be found through this entry.
        registerAs<std::optional<qint32>>("std::optional<qint32>");
        // std::vector is not implicitly shared as QVector is, so each queued delivery of these
        // lists copies all their elements.
        registerAs<std::vector<brevont::domain::UserGeneralInfo>>(
            "std::vector<brevont::domain::UserGeneralInfo>");
        registerAs<std::vector<brevont::domain::ZezButton>>("std::vector<brevont::domain::ZezButton>");
        registerAs<std::vector<brevont::domain::admin::AdminUserInfo>>(
            "std::vector<brevont::domain::admin::AdminUserInfo>");
        registerAs<std::vector<brevont::domain::admin::UserInfo>>(
            "std::vector<brevont::domain::admin::UserInfo>");
        // Holds the same kind of pairs as the first entry of the list, but std::vector and QVector
        // are different types, so each has its own registration.
        registerAs<std::vector<std::pair<brevont::domain::UserId, QString>>>(
            "std::vector<std::pair<brevont::domain::UserId,QString>>");
        registerAs<std::vector<std::pair<brevont::domain::UserId, bool>>>(
            "std::vector<std::pair<brevont::domain::UserId,bool>>");
        // The order of the tuple's elements is part of both the type and the name; changing it in
        // a signal means changing it in both places here.
        registerAs<
            std::vector<std::tuple<QString, brevont::domain::UserId, brevont::domain::UserOnlineStatus>>>(
            "std::vector<std::tuple<QString,brevont::domain::UserId,brevont::domain::UserOnlineStatus>>");
        // The value carries no information; the lambda returns it only so that there is something
        // to initialise the static with.
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace brevont::domain
