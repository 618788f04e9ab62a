#include "ui/rooms/gifts/SendGiftRoomWidgetController.h"

#include "core/rooms/Session.h"
#include "diduda/WindowPlacement.h"
#include "diduda/base/ScreenArea.h"
#include "ui/rooms/gifts/SendGiftRoomWidget.h"
#include "ui/widgets/DetachedWindow.h"

#include <QCoreApplication>
#include <QPointer>

namespace ui::rooms {

namespace {

// Over the window it was opened from, centred, but never above that window's top edge (a picker
// taller than the window would otherwise stand out over its title), and inside the screen.
void placeOverOwner(QWidget* picker, QWidget* owner)
{
    QWidget* ownerWindow = owner ? owner->window() : nullptr;
    if (!ownerWindow || !ownerWindow->isVisible())
        return;
    diduda::placeOnOwner(picker, ownerWindow);
    const QRect ownerFrame = diduda::base::frameOnScreen(ownerWindow);
    QRect frame(picker->pos(), picker->size());
    if (frame.top() >= ownerFrame.top())
        return;
    frame.moveTop(ownerFrame.top());
    frame = diduda::base::movedInside(frame, diduda::base::availableAreaAt(ownerFrame.center()));
    picker->move(frame.topLeft());
}

} // namespace

class SendGiftRoomWidgetControllerPrivate : public QObject
{
public:
    void createWindow();
    void updateWindowTitle();

    SendGiftRoomWidgetController* q = nullptr;
    QPointer<QWidget> parentWindow;
    // The panel lives in the window; both go with the parent window.
    QPointer<SendGiftRoomWidget> panel;
    QPointer<ui::widgets::DetachedWindow> window;
    QSharedPointer<core::rooms::Session> session;
    std::shared_ptr<ui::gifts::GiftStoreController> giftStore;
};

void SendGiftRoomWidgetControllerPrivate::createWindow()
{
    if (window) {
        if (panel)
            panel->setParent(nullptr);
        delete window.data();
    }
    window = new ui::widgets::DetachedWindow(parentWindow);
    window->setContentWidget(panel);
    // The whole panel drags the window, which keeps the panel's fixed size.
    window->setHeaderHeight(panel->height());
    window->setFixedContentSize(panel->minimumSize());
    updateWindowTitle();
    connect(panel, &SendGiftRoomWidget::closeButtonClicked, window, &ui::widgets::DetachedWindow::close);
    connect(window, &ui::widgets::DetachedWindow::closeButtonClicked, window,
        &ui::widgets::DetachedWindow::close);
}

void SendGiftRoomWidgetControllerPrivate::updateWindowTitle()
{
    if (!window)
        return;
    window->setWindowTitle(session && session->isPrivateRoom()
            ? QCoreApplication::translate("Gifts", "Send a Gift to a Member")
            : QCoreApplication::translate("Gifts", "Send a Gift to the Room or a Member"));
}

SendGiftRoomWidgetController::SendGiftRoomWidgetController(QSharedPointer<core::rooms::Session> session,
    std::shared_ptr<ui::gifts::GiftStoreController> giftStore, QWidget* parentWindow)
    : d(std::make_unique<SendGiftRoomWidgetControllerPrivate>())
{
    d->q = this;
    d->parentWindow = parentWindow;
    d->session = std::move(session);
    d->giftStore = std::move(giftStore);
    d->panel = new SendGiftRoomWidget(d->giftStore, d->session, parentWindow);
    d->createWindow();
    if (d->session) {
        connect(d->session.data(), &core::rooms::Session::connectionLost, d.get(), [this] {
            if (d->window)
                d->window->close();
        });
    }
}

SendGiftRoomWidgetController::~SendGiftRoomWidgetController() = default;

void SendGiftRoomWidgetController::show(int source)
{
    if (!d->panel)
        return;
    if (!d->window)
        d->createWindow();
    d->panel->setSource(source);
    if (QWidget* frame = d->window->window(); frame && !frame->isVisible())
        placeOverOwner(frame, d->parentWindow);
    d->window->show();
    // Shown again by a second click: in front, not hidden behind where it was.
    if (QWidget* frame = d->window->window()) {
        frame->raise();
        frame->activateWindow();
    }
}

void SendGiftRoomWidgetController::updateParentWindow()
{
    if (!d->panel || !d->window)
        return;
    const bool wasVisible = d->panel->isVisible();
    const QVector<int> recipients = d->panel->selectedUserIds();
    d->window->setParentWindow(d->parentWindow);
    if (wasVisible) {
        d->window->show();
        d->panel->selectUsers(recipients);
    }
}

void SendGiftRoomWidgetController::updateWindowTitle()
{
    d->updateWindowTitle();
}

SendGiftRoomWidget* SendGiftRoomWidgetController::panel() const
{
    return d->panel;
}

ui::widgets::DetachedWindow* SendGiftRoomWidgetController::window() const
{
    return d->window;
}

} // namespace ui::rooms
