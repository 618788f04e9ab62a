// Feeds arbitrary private-message events through the chat-protocol gateway into the IM manager:
// incoming texts, confirmations, revised messages (their JSON), link previews, reports, missed
// calls, history actions and the conversation list. The engine's output is untrusted input, and
// here it reaches the sessions, their chat logs and the unread counts.
//
// Input layout: a run of events, each one byte choosing the event type (by its remainder over the
// list below), two bytes big-endian with the length, then that many event bytes (fewer at the end).

#include "core/BlockedUsers.h"
#include "core/MessageCastListener.h"
#include "core/gifts/Listener.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/im/ImSessionImpl.h"
#include "core/im/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionSettings.h"
#include "data/chathistory/ChatHistoryFormat.h"
#include "data/gateway/BvlibGateway.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "data/im/UnreadConversationsImpl.h"
#include "fuzz/GatewayHarness.h"

#include "ServerEvents.pb.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kImFuzzOwnId = 1001;

const int kImEventTypes[] = { Svr_InstantMessage, Svr_InstantMessageConfirm, Svr_ImMessageUpdate,
    Svr_ImUrlMetadataUpdated, Svr_ImMessageReported, Svr_OneToOneCallMissed, Svr_Conversations,
    Svr_ImMessageEditResult, Svr_ImMessageDeleteResult, Svr_ConversationCleaned, Svr_ImHistoryAction,
    Svr_ImControlHistoryResult, Svr_ConversationDelete, Svr_ConversationDeleteConfirm,
    Svr_HistoryServiceTokenRequestOut, Svr_SendVgift, Svr_MsgCast };

// Session settings that store nothing.
class ImFuzzSettings : public core::SessionSettings
{
public:
    void setCurrentUserId(int) override { }
    int lastLoggedUid() const override { return 0; }
    void setLastLoggedUid(int) override { }
    int userIdForNickname(const QString&) const override { return 0; }
    void setUserIdForNickname(const QString&, int) override { }
    void saveAccount(const brevont::domain::UserLoginParams&) override { }
    int language() const override { return 0; }
    int userOnlineStatus() const override { return 1; }
    int userDefaultOnlineStatus() const override { return 1; }
    std::optional<bool> autoPublishWebcamInRoom() const override { return std::nullopt; }
    QString lastRunVersion() const override { return {}; }
    void setLastRunVersion(const QString&) override { }
};

struct ImFuzzTarget
{
    std::shared_ptr<brevont::data::BvlibGateway> gateway;
    brevont::vesk::bvlib::IMessageListener* listener = nullptr;
    std::unique_ptr<core::MyUserInfo> myInfo;
    std::unique_ptr<core::helpers::UserInfoQuery> query;
    std::unique_ptr<core::managers::ZulManager> zuls;
    std::unique_ptr<core::gifts::Listener> gifts;
    std::unique_ptr<core::MessageCastListener> casts;
    std::shared_ptr<brevont::data::im::RecentConversationsRepositoryImpl> recents;
    std::unique_ptr<core::im::Manager> manager;
};

ImFuzzTarget& imFuzzTarget()
{
    static ImFuzzTarget* const instance = [] {
        startGatewayFuzzing("im_events_fuzzer");
        auto* t = new ImFuzzTarget;
        t->gateway = std::make_shared<brevont::data::BvlibGateway>([](const std::string&) {});
        t->listener = gatewayListener(*t->gateway);
        t->myInfo = std::make_unique<core::MyUserInfo>(t->gateway, std::make_shared<ImFuzzSettings>());
        // The own user arrives as the service announces it.
        SvrMyInfoUpdate me;
        me.set_type(Svr_MyInfoUpdate);
        me.set_uid(kImFuzzOwnId);
        me.set_nickname("alice");
        const std::string bytes = me.SerializeAsString();
        t->listener->onMessage(Svr_MyInfoUpdate, reinterpret_cast<const unsigned char*>(bytes.data()),
            int(bytes.size()));
        if (t->myInfo->uid() != kImFuzzOwnId)
            std::abort(); // the harness no longer matches the gateway
        t->query = std::make_unique<core::helpers::UserInfoQuery>(nullptr, t->gateway);
        t->zuls = std::make_unique<core::managers::ZulManager>(t->gateway, t->query.get());
        // Contacts, the two consoles and the team account, so every kind of partner is there.
        for (const int id : { 1, 2, 10, 1002, 1003 })
            t->zuls->addUser(id, QStringLiteral("user%1").arg(id), core::IZul::Buddy);
        t->gifts = std::make_unique<core::gifts::Listener>(t->gateway);
        t->casts = std::make_unique<core::MessageCastListener>(t->gateway, nullptr);
        t->recents = std::make_shared<brevont::data::im::RecentConversationsRepositoryImpl>(
            t->gateway, nullptr, std::shared_ptr<core::MyUserInfo>(std::shared_ptr<core::MyUserInfo>(), t->myInfo.get()));
        core::im::ImManagerServices services;
        services.sessionServices = std::make_shared<core::im::ImSessionServices>();
        services.parseHistoryMessage
            = [](const QString& json) -> std::optional<brevont::domain::ChatHistoryMessage> {
            const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
            if (!document.isObject())
                return std::nullopt;
            return brevont::data::parseChatHistoryMessage(document.object());
        };
        t->manager = std::make_unique<core::im::Manager>(t->zuls.get(), t->myInfo.get(), nullptr, t->gifts.get(),
            t->casts.get(), std::make_shared<core::BlockedUsers>(t->gateway), nullptr, t->recents,
            std::make_shared<brevont::data::im::UnreadConversationsImpl>(), t->gateway, std::move(services));
        // Open sessions keep chat logs that the events change.
        for (const int id : { 1002, 1003 }) {
            if (const auto session = t->manager->imSession(id))
                session->open();
        }
        return t;
    }();
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ImFuzzTarget& t = imFuzzTarget();
    constexpr size_t kinds = sizeof(kImEventTypes) / sizeof(kImEventTypes[0]);
    size_t at = 0;
    while (at + 3 <= size) {
        const int type = kImEventTypes[data[at] % kinds];
        const size_t length = (size_t(data[at + 1]) << 8) | size_t(data[at + 2]);
        at += 3;
        const size_t take = std::min(length, size - at);
        // A copy of exactly the event bytes, so reads past the end are caught.
        static const unsigned char nothing = 0;
        const std::vector<unsigned char> event(data + at, data + at + take);
        at += take;
        t.listener->onMessage(type, event.empty() ? &nothing : event.data(), int(event.size()));
    }
    // The second look at undecided strangers and other queued work run before the next input.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return 0;
}
