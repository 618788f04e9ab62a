#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace ui::rooms {

class MutedNotificationControllerPrivate;
class MutedNotificationWidget;

// The two screen-centred notices about the user's muted microphone in one room: talking while
// muted, and muted by an admin. One of each kind at most.
class MutedNotificationController : public QObject
{
    Q_OBJECT

public:
    // roomWidget: whose screen the notices are centred on; may be null (primary screen).
    MutedNotificationController(QWidget* roomWidget, QObject* parent = nullptr);
    ~MutedNotificationController() override;

    void showTalkingWhileMutedNotification(const QString& roomName);
    void showMutedByAdminNotification(const QString& roomName);
    void hideTalkingWhileMutedNotification();
    void hideMutedByAdminNotification();

    MutedNotificationWidget* talkingWhileMutedNotification() const;
    MutedNotificationWidget* mutedByAdminNotification() const;

private:
    std::unique_ptr<MutedNotificationControllerPrivate> d;
};

} // namespace ui::rooms
