/*
 * Opens and closes the admin console window of one room session. The first show builds the
 * playlist controller, and a show that finds no window builds one around the same playlist view.
 * When a window reports closed, the view is taken out before the window is deleted, so the next
 * window can receive it. Losing the session's connection closes the window too.
 */
#include "ui/rooms/admin/PublicAdminConsoleController.h"

#include "core/rooms/Session.h"
#include "core/youtube/YouTubeManager.h"
#include "diduda/WindowPlacement.h"
#include "ui/rooms/admin/AdminConsoleWidget.h"
#include "ui/rooms/admin/YoutubePlaylistWidgetController.h"

#include <QPointer>

namespace ui::rooms {

class PublicAdminConsoleControllerPrivate : public QObject
{
public:
    PublicAdminConsoleController* q = nullptr;
    QSharedPointer<core::rooms::Session> session;
    YoutubePlaylistWidgetController* youtubeController = nullptr;
    // Turns null by itself once the window is deleted, which is how show learns that it needs a
    // new one.
    QPointer<AdminConsoleWidget> widget;

    ~PublicAdminConsoleControllerPrivate() override
    {
        if (widget) {
            widget->close();
            widget->deleteLater();
        }
    }

    void createWindow()
    {
        widget = new AdminConsoleWidget(session);
        widget->setYoutubePlaylistWidget(youtubeController->widget());
        connect(widget, &AdminConsoleWidget::closed, this, [this] {
            // Deleting a widget deletes its children, so the view must lose its parent before the
            // window goes.
            if (QWidget* view = youtubeController->widget(); view && view->parent())
                view->setParent(nullptr);
            if (widget)
                widget->deleteLater();
        });
        connect(widget, &AdminConsoleWidget::upgradeNowRequested, q, &PublicAdminConsoleController::upgradeNowRequested);
    }
};

PublicAdminConsoleController::PublicAdminConsoleController(QSharedPointer<core::rooms::Session> session)
    : d(std::make_unique<PublicAdminConsoleControllerPrivate>())
{
    d->q = this;
    d->session = std::move(session);
    connect(d->session.data(), &core::rooms::Session::connectionLost, this, [this] {
        if (d->widget)
            d->widget->close();
    });
}

PublicAdminConsoleController::~PublicAdminConsoleController() = default;

void PublicAdminConsoleController::show(const QWidget* owner)
{
    if (!d->youtubeController) {
        // Parented to the private object, not to the window, so it outlives each window.
        d->youtubeController = new YoutubePlaylistWidgetController(d.get());
        if (auto* manager = d->session->youTubeManager())
            manager->setPlaylistController(d->youtubeController);
    }
    if (!d->widget) {
        d->createWindow();
        // Placed only when new: a window that is already open stays where the user moved it.
        diduda::placeOnOwner(d->widget, owner);
    }
    d->widget->showNormal();
    d->widget->raise();
    d->widget->activateWindow();
}

AdminConsoleWidget* PublicAdminConsoleController::window() const
{
    return d->widget;
}

YoutubePlaylistWidgetController* PublicAdminConsoleController::youtubeController() const
{
    return d->youtubeController;
}

} // namespace ui::rooms
