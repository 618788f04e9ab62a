#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts

namespace ui::widgets {
class DetachedWindow;
} // namespace ui::widgets

namespace ui::rooms {

class SendGiftRoomWidget;
class SendGiftRoomWidgetControllerPrivate;

// Shows a room's send-gift panel in a frameless window of its own that the panel itself drags.
class SendGiftRoomWidgetController : public QObject
{
    Q_OBJECT

public:
    SendGiftRoomWidgetController(QSharedPointer<core::rooms::Session> session,
        std::shared_ptr<ui::gifts::GiftStoreController> giftStore, QWidget* parentWindow);
    ~SendGiftRoomWidgetController() override;

    void show(int source);
    void updateParentWindow();
    void updateWindowTitle();

    SendGiftRoomWidget* panel() const;
    ui::widgets::DetachedWindow* window() const;

private:
    std::unique_ptr<SendGiftRoomWidgetControllerPrivate> d;
};

} // namespace ui::rooms
