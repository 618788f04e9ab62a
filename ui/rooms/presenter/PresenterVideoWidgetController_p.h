/*
 * Ties the presenter area to the session and model it depends on. The controller assigns those two
 * after construction and the interactors later, through its setters; the area and its two children
 * are made and dropped as the need for them changes.
 */
#pragma once

#include "ui/rooms/presenter/PresenterVideoWidgetController.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

namespace core::video {
class RoomVideoViewerSlot;
class Viewer;
} // namespace core::video

namespace ui::rooms {

class PresenterDisconnectedPlaceholder;
class PresenterVideoWidget;
class RoomHost;
class SelectPresenterMenuController;

// A QObject of its own, so that it can serve as connection context and as the area's event filter.
class PresenterVideoWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit PresenterVideoWidgetControllerPrivate(PresenterVideoWidgetController* q)
        : q(q)
    {
    }

    bool shouldShowWidget() const;
    void updateWidget();
    void updateContent();
    void onFullyJoined();
    void onSlotAdded(const QSharedPointer<core::video::RoomVideoViewerSlot>& slot);
    void onSlotRemoved();
    QWidget* createOverlay(const std::shared_ptr<core::video::Viewer>& viewer);
    void showMemberMenu(int userId, const QPoint& globalPos);
    void showSelectPresenterMenu(const QPoint& globalPos);
    bool eventFilter(QObject* watched, QEvent* event) override;

    PresenterVideoWidgetController* q;
    QSharedPointer<core::rooms::Session> session;
    QSharedPointer<core::video::PresenterVideoModel> model;
    QPointer<RoomHost> mainInteractor;
    QPointer<RoomInteractor> roomInteractor;
    // Null while there is no area; the area owns videoWidget and placeholder, so they go when it
    // goes.
    QPointer<QWidget> container;
    QPointer<PresenterVideoWidget> videoWidget;
    QPointer<PresenterDisconnectedPlaceholder> placeholder;
    // The last select-presenter menu opened; a new opening replaces it.
    QPointer<SelectPresenterMenuController> selectMenu;
};

} // namespace ui::rooms
