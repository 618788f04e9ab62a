#pragma once

#include "domain/gateway/MessageIds.h"

#include <QObject>

#include <memory>
#include <vector>

namespace core::rooms {

class SystemMessagesFilter;
class SystemMessagesManagerPrivate;

// Which chat-log entry shows each withdrawable notice of a room (per member and notice type), so
// that a notice can be taken back when its cause ends or its category is switched off. It asks
// its room session to remove entries; it does not touch the chat log itself.
class SystemMessagesManager : public QObject
{
    Q_OBJECT

public:
    struct NoticeKey
    {
        int userId = 0;
        int noticeType = 0;

        // By notice type first, then by user id.
        bool operator<(const NoticeKey& other) const
        {
            return noticeType != other.noticeType ? noticeType < other.noticeType : userId < other.userId;
        }
    };

    // The filter is not owned and may be null (every notice stays).
    SystemMessagesManager(SystemMessagesFilter* filter, QObject* parent);
    ~SystemMessagesManager() override;

    // Keeps the first id tracked under a key.
    void trackMessage(const NoticeKey& key, brevont::domain::ClientMessageId id);
    bool hasMessage(const NoticeKey& key) const;
    // Asks for the removal of the tracked entry (while it is still tracked), then forgets it.
    void removeMessage(const NoticeKey& key);

signals:
    void messagesRemoveRequested(std::vector<brevont::domain::ClientMessageId> messageIds);

private:
    friend class SystemMessagesManagerPrivate;
    std::unique_ptr<SystemMessagesManagerPrivate> d;
};

} // namespace core::rooms

Q_DECLARE_METATYPE(std::vector<brevont::domain::ClientMessageId>)
