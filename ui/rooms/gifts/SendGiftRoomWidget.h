#pragma once

#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <memory>

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts

namespace ui::rooms {

class SendGiftRoomWidgetPrivate;

// The send-gift panel of a room: the own credit balance, the room (to send to the room as a whole)
// and its members to pick as recipients. It opens the gift store for the choice and asks to close.
class SendGiftRoomWidget : public QWidget
{
    Q_OBJECT

public:
    SendGiftRoomWidget(std::shared_ptr<ui::gifts::GiftStoreController> giftStore,
        QSharedPointer<core::rooms::Session> session, QWidget* parent = nullptr);
    ~SendGiftRoomWidget() override;

    void setSource(int source);
    int source() const;
    int headerHeight() const;
    // The selected rows' user ids in list order.
    QVector<int> selectedUserIds() const;
    // Adds the listed rows of these users to the selection, in list order, up to 50 selected.
    void selectUsers(const QVector<int>& userIds);

signals:
    void closeButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class SendGiftRoomWidgetPrivate;
    std::unique_ptr<SendGiftRoomWidgetPrivate> d;
};

} // namespace ui::rooms
