#pragma once

#include "core/chatlog/messages/Message.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>

#include <memory>

class QListView;
class QPushButton;

namespace core::chatlog {
class CommonChatlog;
}

namespace ui::chatlog {

class BaseChatlogWidgetController;

// The entries of the bound chat log, in its order, as rows of plain text.
class ChatlogRowsModel : public QAbstractListModel
{
public:
    enum Role { ClientMessageIdRole = Qt::UserRole + 1, SenderIdRole };

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void reset(const core::chatlog::messages::MessageList& messages);
    void insert(int row, const core::chatlog::messages::MessageList& messages);
    void remove(brevont::domain::ClientMessageId messageId);
    void changed(const QVector<brevont::domain::ClientMessageId>& messageIds);
    int rowOf(brevont::domain::ClientMessageId messageId) const;
    core::chatlog::messages::MessagePtr at(int row) const;

private:
    core::chatlog::messages::MessageList rows_;
};

class BaseChatlogWidgetControllerPrivate : public QObject
{
public:
    explicit BaseChatlogWidgetControllerPrivate(BaseChatlogWidgetController* q);
    ~BaseChatlogWidgetControllerPrivate() override;

    void buildWidget();
    void placeButtons();
    bool isAtBottom() const;
    void onScrolled(int value);
    void onRowActivated(const QModelIndex& index);
    void onContextMenu(const QPoint& pos);
    void refreshMentionButton();
    core::chatlog::messages::MessagePtr message(brevont::domain::ClientMessageId messageId) const;

    BaseChatlogWidgetController* q;
    QPointer<QWidget> container;
    QListView* view = nullptr;
    QPushButton* newMessages = nullptr;
    QPushButton* mention = nullptr;
    ChatlogRowsModel model;
    std::shared_ptr<core::chatlog::CommonChatlog> chatlog;
    QVector<QMetaObject::Connection> chatlogConnections;
    bool autoLoad = true;
};

// The row's text: "nickname: text" for what members wrote, the entry's own words otherwise.
QString chatlogRowText(const core::chatlog::messages::Message& message);
QString chatlogSenderNickname(const core::chatlog::messages::Message& message);

} // namespace ui::chatlog
