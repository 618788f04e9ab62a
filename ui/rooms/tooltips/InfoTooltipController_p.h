/*
 * Holds what InfoTooltipController keeps between calls, including the link to the current target.
 */
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;

namespace ui::rooms {

class InfoTooltipController;
class InfoTooltipWidget;

class InfoTooltipControllerPrivate : public QObject
{
public:
    explicit InfoTooltipControllerPrivate(InfoTooltipController* q);

    void closeBubble();

    InfoTooltipController* q;
    // Turns null by itself when the bubble is deleted, for instance along with its parent window.
    QPointer<InfoTooltipWidget> bubble;
    QTimer* hideTimer = nullptr;
    QString text;
    QMetaObject::Connection targetDestroyed;
};

} // namespace ui::rooms
