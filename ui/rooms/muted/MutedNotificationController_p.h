/*
 * Holds the guarded pointers through which one show and one hide serve both kinds of notice.
 */
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace ui::rooms {

class MutedNotificationController;
class MutedNotificationWidget;

class MutedNotificationControllerPrivate : public QObject
{
public:
    MutedNotificationControllerPrivate(MutedNotificationController* q, QWidget* roomWidget);

    void show(QPointer<MutedNotificationWidget>& tracked, int kind, const QString& roomName);
    static void hide(QPointer<MutedNotificationWidget>& tracked);

    MutedNotificationController* q;
    // May be destroyed before this object; it then reads null and show uses the primary screen.
    QPointer<QWidget> roomWidget;
    QPointer<MutedNotificationWidget> talkingWhileMuted;
    QPointer<MutedNotificationWidget> mutedByAdmin;
};

} // namespace ui::rooms
