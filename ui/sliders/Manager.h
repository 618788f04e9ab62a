#pragma once

#include <QObject>
#include <QPixmap>

#include <memory>

namespace core {
class SessionState;
} // namespace core
namespace duzi::toasts {
class Manager;
} // namespace duzi::toasts

namespace ui::sliders {

class ManagerPrivate;

// The in-app notifications (sliders): shows them through the desktop-notification layer, numbers
// them (consecutive, never reused) and takes them all down at a lost connection, a sign-out and
// the end of the program.
class Manager : public QObject
{
    Q_OBJECT

public:
    Manager();
    ~Manager() override;

    // A null large picture means none.
    virtual int showNotification(
        const QString& title, const QString& text, const QPixmap& picture, const QPixmap& largePicture);
    // An id that is not shown is ignored.
    virtual void removeNotification(int sliderId);
    // False when no shown slider has the id (-1 included).
    virtual bool updateNotification(int sliderId, const QString& text);
    // Takes every slider down, then reports it.
    void removeAllNotifications();
    bool isShown(int sliderId) const;
    int shownCount() const;

    // The session whose lost connection and sign-out take the sliders down; by default the
    // locator's.
    void watchSession(const core::SessionState* sessionState);
    duzi::toasts::Manager* toasts() const;

signals:
    void notificationActivated(int sliderId, bool activated);
    void allNotificationsRemoved();

private:
    std::unique_ptr<ManagerPrivate> d;
};

} // namespace ui::sliders
