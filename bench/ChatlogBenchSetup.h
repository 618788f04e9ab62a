#pragma once

// What the chat-log and private-message benchmarks set up alike: the locator with a router (over a
// configuration naming the chat log's size, or none), sender records made once per sender, and a
// chat-history service without history.

#include "core/Core.h"
#include "core/chatlog/ChatlogUserInfoRepository.h"
#include "core/router/Router.h"
#include "domain/chathistory/ChatHistoryGateway.h"
#include "domain/config/LocalConfigSource.h"

#include <QJsonObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace benchsetup {

// A local configuration holding only the chat log's size.
class ChatlogSizeConfig : public brevont::domain::LocalConfigSource
{
public:
    explicit ChatlogSizeConfig(int maxCount)
    {
        object_.insert(QStringLiteral("client"),
            QJsonObject { { QStringLiteral("room_chatlog_max_messages_count"), maxCount } });
    }
    std::optional<QString> configFilePath() const override { return QStringLiteral("bench.brevontkv"); }
    QJsonObject contents() const override { return object_; }
    bool hasConfig() const override { return true; }

private:
    QJsonObject object_;
};

// The locator with a router, for the life of one benchmark: configured for `maxCount` entries per
// chat log, or with the router's defaults. `more` adds the services a benchmark's windows read.
class ChatlogLocator
{
public:
    explicit ChatlogLocator(std::optional<int> maxCount = std::nullopt,
        const std::function<void(core::Core::Services&)>& more = {})
    {
        core::Core::init();
        std::shared_ptr<ChatlogSizeConfig> config;
        if (maxCount)
            config = std::make_shared<ChatlogSizeConfig>(*maxCount);
        router_ = std::make_unique<core::Router>(std::move(config), nullptr, nullptr, nullptr);
        core::Core::Services services;
        services.router = router_.get();
        if (more)
            more(services);
        core::Core::instance()->publish(std::move(services));
    }
    ~ChatlogLocator() { core::Core::destroy(); }
    ChatlogLocator(const ChatlogLocator&) = delete;
    ChatlogLocator& operator=(const ChatlogLocator&) = delete;

private:
    std::unique_ptr<core::Router> router_;
};

// Sender records, one per sender, made on first use.
class ChatlogSenders : public core::chatlog::ChatlogUserInfoRepository
{
public:
    std::shared_ptr<core::chatlog::ChatlogUserInfo> chatlogUserInfo(
        int userId, const QString& nickname) override
    {
        auto& record = records[userId];
        if (!record) {
            record = std::make_shared<core::chatlog::ChatlogUserInfo>();
            record->userId = userId;
            record->name = nickname;
        }
        return record;
    }
    std::map<int, std::shared_ptr<core::chatlog::ChatlogUserInfo>> records;
};

// A chat-history service with no history: every page comes empty, no marker is found.
class NoHistory : public brevont::domain::ChatHistoryGateway
{
public:
    BlockReply* getHistory(bool) override { return empty(); }
    BlockReply* getHistoryBefore(brevont::domain::ServerMessageId, bool) override { return empty(); }
    BlockReply* getHistoryAfter(brevont::domain::ServerMessageId, bool) override { return empty(); }
    BlockReply* getHistoryAround(brevont::domain::ServerMessageId, bool) override { return empty(); }
    MarkerReply* getMarker() override
    {
        auto* reply = new MarkerReply();
        reply->finishLater();
        return reply;
    }
    void sendMarker(brevont::domain::ServerMessageId) override { }
    void sendMarkerAtEnd() override { }
    void markMentionsRead() override { }

protected:
    static BlockReply* empty()
    {
        auto* reply = new BlockReply();
        reply->setValue(std::make_shared<brevont::domain::ChatHistoryBlock>());
        reply->finishLater();
        return reply;
    }
};

} // namespace benchsetup
