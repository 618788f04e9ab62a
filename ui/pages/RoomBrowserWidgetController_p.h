/*
 * Holds the page, its attach/detach controller and the handlers that the public controller
 * connects to their signals.
 */
#pragma once

#include "diduda/AttachDetachController.h"
#include "diduda/DefaultWindowContainer.h"
#include "ui/pages/RoomBrowserWidget.h"

#include <QObject>
#include <QPointer>

namespace ui {

class RoomBrowserWidgetController;

// A QObject, so that it can serve as the context of those connections.
class RoomBrowserWidgetControllerPrivate : public QObject
{
public:
    explicit RoomBrowserWidgetControllerPrivate(RoomBrowserWidgetController* q);
    ~RoomBrowserWidgetControllerPrivate() override;

    void applyWindowMode();
    void onDetachedContainerCreated();
    void retranslate();
    void onLoggedOut();

    RoomBrowserWidgetController* q;
    // Turns null by itself when the page is deleted elsewhere.
    QPointer<widgets::RoomBrowserWidget> page;
    diduda::AttachDetachController<diduda::DefaultWindowContainer, void>* attachDetach = nullptr;
};

} // namespace ui
