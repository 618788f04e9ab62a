#pragma once

#include "diduda/WindowGeometryController.h"

#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace diduda {

class WindowGeometryControllerPrivate : public QObject
{
public:
    WindowGeometryControllerPrivate(WindowGeometryController* q, QWidget* window,
        const WindowGeometryController::Defaults& defaults, int placement,
        std::function<void(const QByteArray&)> save);

    void flush();
    void placeByDefault();
    // The bytes to save now: those of the place the window was asked to open at while it stays
    // where it was stepped aside to.
    QByteArray geometryToSave();
    // Fits the window with its frame into the screen's available area; false while the frame is
    // not known yet.
    bool fitWithFrame();
    void fitAgain();

    WindowGeometryController* q = nullptr;
    QPointer<QWidget> window;
    WindowGeometryController::Defaults defaults;
    int placement = WindowGeometryController::Cascade;
    std::function<void(const QByteArray&)> save;
    QTimer saveTimer;
    QByteArray pendingGeometry;
    int saveDelay = 3000;
    // How far the window was stepped off another one as it opened, and where that put it.
    QPoint steppedBy;
    QPoint steppedTo;
    // The first showing: fitted again once mapped, when the frame is known.
    bool shownOnce = false;
    // Placed by default: moved off the windows it would hide once it shows, when they are known.
    bool placedByDefault = false;
    // Where the program itself last put a window placed by default; until the user moves or sizes
    // it away from there, or maximises it, it has no place of the user's to save, and opens at
    // its default place again next time, off the windows shown then.
    QRect programGeometry;
    bool userPlaced = false;
    // Moving the window itself as it shows: no place of the user's to save.
    bool placing = false;
    // Whether the user moved, sized or maximised the window since the program placed it.
    bool placedByUser();
    bool fitOnExpose = false;
    int fitTries = 0;
    QPointer<QWindow> fittedHandle;
};

} // namespace diduda
