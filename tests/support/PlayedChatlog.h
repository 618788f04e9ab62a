#pragma once

// A chat log the test fills and whose signals it plays, for the chat-log controllers; asked to load
// or navigate, it does nothing (a test that follows those asks overrides them). And the chat-log
// look of a signed-in user's settings, for the rows' layout.

#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Messages.h"
#include "support/NullSettingsRepository.h"

#include <QVector>

namespace testsupport {

class PlayedChatlog : public core::chatlog::CommonChatlog
{
public:
    core::chatlog::messages::MessagePtr findMessage(brevont::domain::ClientMessageId id) const override
    {
        for (const core::chatlog::messages::MessagePtr& m : entries)
            if (m->clientMessageId == id)
                return m;
        return {};
    }
    core::chatlog::messages::MessageList messages() const override { return entries; }
    bool isLatestLoaded() const override { return latest; }
    std::optional<brevont::domain::ServerMessageId> lastServerMessageId() const override { return {}; }
    std::optional<brevont::domain::ServerMessageId> lastReadMarker() const override { return {}; }
    int unreadCount() const override { return unread; }
    QVector<brevont::domain::ServerMessageId> unreadMentions() const override { return mentions; }
    void markMentionRead(brevont::domain::ServerMessageId) override { }
    void clearUnreadMentions() override { }
    void navigateToFirstUnreadMention() override { }
    void loadOlder() override { }
    void loadNewer() override { }
    void navigateToMessage(brevont::domain::ServerMessageId) override { }
    void navigateToLastRead() override { }
    void reload() override { }
    void retryLoading() override { }
    int pageSize() const override { return 50; }

    core::chatlog::messages::MessageList entries;
    bool latest = true;
    int unread = 0;
    QVector<brevont::domain::ServerMessageId> mentions;
};

class ChatlogLookSettings : public NullSettingsRepository
{
public:
    bool hasCurrentUser() const override { return true; }
    bool chatlogAvatarsVisible() const override { return avatars; }
    int chatlogFontSizePx() const override { return fontPx; }
    int chatlogMessageGroupsSpacing() const override { return spacing; }
    int chatlogBlurPolicy() const override { return 2; }

    bool avatars = true;
    int fontPx = 15;
    int spacing = 8;
};

} // namespace testsupport
