#pragma once

#include "core/chatlog/messages/Message.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"
#include "ui/chatlog/ChatlogRoles.h"

#include <QAbstractListModel>

#include <memory>

namespace brevont::domain {
class RoomProfilePictureRepository;
class UserProfilePictureRepository;
} // namespace brevont::domain

namespace ui::chatlog {

class BlurImageDetector;
class ChatlogModelPrivate;

// The row kind of an entry kind; 15 (no row kind) for an unknown number.
int itemTypeForMessageType(int messageType);
bool isGroupableMessageType(int messageType);
// `message` continues the group of `previous`: same sender, groupable kinds, under 300 s later
// (an earlier time counts as later).
bool isSameMessageGroup(
    const core::chatlog::messages::Message& message, const core::chatlog::messages::Message* previous);

// The rows of one chat log: one per entry, and a spacer row wherever one message group ends and
// the next begins. Everything a row shows is read through the roles of ChatlogRoles.h.
class ChatlogModel : public QAbstractListModel
{
    Q_OBJECT

public:
    ChatlogModel(std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures,
        std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures,
        QObject* parent = nullptr);
    ~ChatlogModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Only revealedRole and stickerFrameRole are written.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void addMessagesToBeginning(const core::chatlog::messages::MessageList& messages);
    void addMessagesToEnd(const core::chatlog::messages::MessageList& messages);
    void addMessagesBeforeMessage(
        const core::chatlog::messages::MessageList& messages, brevont::domain::ClientMessageId nextId);
    void removeMessage(brevont::domain::ClientMessageId id);
    void removeAllMessages();
    void updateMessages(const QVector<brevont::domain::ClientMessageId>& ids);
    QModelIndex indexOfMessage(brevont::domain::ClientMessageId id) const;

    // Not owned.
    void setBlurImageDetector(BlurImageDetector* detector);
    void setHighlightWords(bool highlight);
    void setAvatarsHidden(bool hidden);
    void setChatFontSize(int pixelSize);
    void setImageBlurPolicy(int policy);
    void setGroupSpacing(int pixels);

private:
    std::unique_ptr<ChatlogModelPrivate> d;
    friend class ChatlogModelPrivate;
};

} // namespace ui::chatlog
