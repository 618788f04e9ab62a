#pragma once

#include "diduda/WindowGeometryController.h"

#include <QPointer>
#include <QTimer>

namespace diduda {

class WindowGeometryControllerPrivate : public QObject
{
public:
    WindowGeometryControllerPrivate(WindowGeometryController* q, QWidget* window,
        const WindowGeometryController::Defaults& defaults, int placement,
        std::function<void(const QByteArray&)> save);

    void flush();
    void placeByDefault();

    WindowGeometryController* q = nullptr;
    QPointer<QWidget> window;
    WindowGeometryController::Defaults defaults;
    int placement = WindowGeometryController::Cascade;
    std::function<void(const QByteArray&)> save;
    QTimer saveTimer;
    QByteArray pendingGeometry;
    int saveDelay = 3000;
};

} // namespace diduda
