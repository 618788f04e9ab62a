#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"
#include "ui/widgets/BaseItemDelegate.h"

#include <QUrl>

#include <memory>
#include <optional>

namespace ui::chatlog {

class ChatlogItemDelegatePrivate;

// Shows every open chat-log row as the live row widget of its kind, fills it from the roles a
// change names, sizes rows without widgets and turns the rows' actions into its own signals.
class ChatlogItemDelegate : public ui::widgets::BaseItemDelegate
{
    Q_OBJECT

public:
    explicit ChatlogItemDelegate(QObject* parent = nullptr);
    ~ChatlogItemDelegate() override;

    // The text selected inside the row of that entry; empty when the last selection was elsewhere.
    QString selectedText(brevont::domain::ClientMessageId messageId) const;

signals:
    void contextMenuRequested(brevont::domain::ClientMessageId messageId);
    // Words of a row became selected, or the last selected words were let go.
    void wordsSelectedChanged(bool selected);
    void stickerButtonClicked(const QString& stickerId);
    void sendGiftToUserClicked(brevont::domain::UserId userId, int giftId);
    void replyGiftClicked(brevont::domain::UserId userId, int giftId,
        std::optional<brevont::domain::UserId> receiverUserId,
        std::optional<brevont::domain::RoomId> receiverRoomId, const QString& senderOriginalMessage);
    void viewWebcamButtonClicked(brevont::domain::UserId userId);
    void upgradeButtonClicked();
    void joinRoomButtonClicked(brevont::domain::RoomId roomId);
    void linkClicked(const QUrl& url);
    void sizeHintChangedConst(const QModelIndex& index) const;
    void showTextRequested(const QModelIndex& index);
    void hideTextRequested(const QModelIndex& index);
    void messageRetryActionRequested(brevont::domain::ClientMessageId messageId);
    void openImageClicked(const QUrl& thumbnailUrl, const QUrl& imageUrl, const QString& uuid);

protected:
    QWidget* createItemWidget(const QModelIndex& index, QWidget* parent) const override;
    void connectItemWidget(QWidget* widget, const QModelIndex& index) const override;
    void disconnectItemWidget(QWidget* widget) const override;
    void updateItemWidget(
        QWidget* widget, const QModelIndex& index, const QVector<int>& roles) const override;
    void setItemWidgetSelected(QWidget* widget, const QModelIndex& index, bool selected) const override;
    QSize itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int itemWidgetKind(const QModelIndex& index) const override;

private:
    friend class ChatlogItemDelegatePrivate;
    std::unique_ptr<ChatlogItemDelegatePrivate> d;
};

} // namespace ui::chatlog
