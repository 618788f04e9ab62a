/*
 * Keeps the state behind CastWidgetController and, as a QObject of its own, serves as the context
 * of its connections.
 */
#pragma once

#include "ui/im/CastWidgetController.h"

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

namespace brevont::domain {
struct MessageCastData;
} // namespace brevont::domain

namespace ui {

class CastWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit CastWidgetControllerPrivate(CastWidgetController* q);

    void updateMode();
    void showCast(const QSharedPointer<brevont::domain::MessageCastData>& cast);
    void removeCast();
    void applyMode();

    CastWidgetController* q = nullptr;
    // The mode last seen by updateMode(); false means single-window.
    bool multiWindowMode = false;
    // Set and cleared together with multiwindowCastWidget, though either can turn null alone when
    // its host is deleted.
    QPointer<QWidget> castWidget;
    QPointer<QWidget> multiwindowCastWidget;
    QPointer<QWidget> host;
    QPointer<QWidget> multiwindowHost;
};

} // namespace ui
