/*
 * Opens one window on request, from show() or a matching menu event, and turns what that window
 * and its result menu ask for into signals of the controller. The constructor builds and wires the
 * menu once, while the window is built and wired anew by show() whenever none exists. Logout, a
 * lost connection and the controller's destruction close it.
 */
#include "ui/addzul/AddZulWidgetController.h"

#include "core/session/SessionState.h"
#include "diduda/WindowPlacement.h"
#include "ui/addzul/AddZulContextMenu.h"
#include "ui/addzul/AddZulWidget.h"
#include "ui/helpers/ApplicationShell.h"
#include "ui/helpers/WindowFront.h"
#include "ui/menu_events/MenuEvent.h"

#include <QPointer>

namespace ui {

class AddZulWidgetControllerPrivate : public QObject
{
public:
    AddZulWidgetController* q = nullptr;
    AddZulControllerServices services;
    // Becomes null by itself when the window is destroyed, which is how show() knows to build
    // another.
    QPointer<widgets::AddZulWidget> widget;
    AddZulContextMenu* menu = nullptr;

    void createWidget()
    {
        widgets::AddZulWidget* window
            = services.createWindow ? services.createWindow() : new widgets::AddZulWidget(nullptr, {});
        widget = window;
        connect(window, &widgets::AddZulWidget::zulContextMenuRequested, this,
            [this, window](brevont::domain::UserId userId, bool isBuddy, QPoint point) {
                // The window is captured as a raw pointer because only its own signal runs this,
                // so it still exists here.
                menu->popup(userId, isBuddy, point, window);
            });
        connect(window, &widgets::AddZulWidget::openImRequested, q, &AddZulWidgetController::openImRequested);
        connect(
            window, &widgets::AddZulWidget::addZulButtonClicked, q, &AddZulWidgetController::addZulRequested);
        connect(window, &widgets::AddZulWidget::viewProfileClicked, q,
            &AddZulWidgetController::viewProfileRequested);
    }

    // Harmless without a window, so the session signals and the destructor can call it in any
    // order.
    void closeWidget()
    {
        if (widget)
            widget->close();
    }
};

AddZulWidgetController::AddZulWidgetController(AddZulControllerServices services)
    : d(std::make_unique<AddZulWidgetControllerPrivate>())
{
    d->q = this;
    d->services = std::move(services);
    // The factory is read from d->services because the parameter has been moved from. The private
    // object is the menu's parent, so the menu outlives each window.
    d->menu = d->services.createMenu ? d->services.createMenu(d.get()) : new AddZulContextMenu(d.get(), {});
    using M = AddZulContextMenu;
    connect(d->menu, &M::startConversationActionTriggered, this, &AddZulWidgetController::openImRequested);
    connect(d->menu, &M::addToZullistActionTriggered, this, &AddZulWidgetController::addZulRequested);
    connect(d->menu, &M::removeFromZullistActionTriggered, this, &AddZulWidgetController::removeZulRequested);
    connect(d->menu, &M::blockZulActionTriggered, this, &AddZulWidgetController::blockZulRequested);
    connect(d->menu, &M::unblockZulActionTriggered, this, &AddZulWidgetController::unblockZulRequested);
    connect(d->menu, &M::viewProfileActionTriggered, this, &AddZulWidgetController::viewProfileRequested);
    if (core::SessionState* session = d->services.sessionState) {
        connect(session, &core::SessionState::loggedOut, d.get(), [this] { d->closeWidget(); });
        connect(session, &core::SessionState::connectionLost, d.get(), [this] { d->closeWidget(); });
    }
}

AddZulWidgetController::~AddZulWidgetController()
{
    // The default window is made without a parent, so it has to be closed here while d still
    // exists.
    d->closeWidget();
}

void AddZulWidgetController::show()
{
    // A window that is already open is only raised, which leaves its position alone.
    if (!d->widget) {
        d->createWidget();
        // It belongs to the main window, wherever it is asked for from.
        diduda::placeOnOwner(d->widget, helpers::shellMainWindow());
    }
    helpers::bringWindowToFront(d->widget);
}

QWidget* AddZulWidgetController::widget() const
{
    return d->widget.data();
}

void AddZulWidgetController::onMenuEvent(ui::menu_events::MenuEvent* event)
{
    if (event && event->type() == ui::menu_events::AddZul)
        show();
}

} // namespace ui
