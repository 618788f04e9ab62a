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
    QVector<int> selectedRecipients() const;
    // Selects those of the listed members that are present, at most 50 in all.
    void restoreSelection(const QVector<int>& userIds);

signals:
    void closeButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<SendGiftRoomWidgetPrivate> d;
};

} // namespace ui::rooms
