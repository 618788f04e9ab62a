#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

#include <memory>

namespace duzi::toasts {

class BaseCustomNotificationWidgetFactory;
class NotificationStack;
class ManagerPrivate;

// The desktop-notification layer. On this platform every notification is a custom card made by
// the factory and shown on the layer's stack. Ids start at 1 and are never reused.
class Manager : public QObject
{
    Q_OBJECT

public:
    Manager(const QString& applicationId, const QString& shortcutPath,
        std::shared_ptr<BaseCustomNotificationWidgetFactory> factory);
    ~Manager() override;

    // Shows a card; its id.
    int show(const QString& title, const QString& text, const QPixmap& picture, const QPixmap& largePicture);
    // Closes a card without reporting it; false when it is not shown.
    bool remove(int id);
    void removeAll();
    // Replaces the message of a shown card; false when it is not shown.
    bool setMessage(int id, const QString& text);
    bool isShown(int id) const;
    int shownCount() const;
    // Whether system toasts are used instead of custom cards: never here.
    bool usesSystemToasts() const;
    QString applicationId() const;
    NotificationStack* stack() const;

signals:
    // The user clicked the card (it then closes).
    void activated(int id);
    // The card closed by itself or by the user (time-out, close button, pushed out of the stack).
    void dismissed(int id);

private:
    std::unique_ptr<ManagerPrivate> d;
};

} // namespace duzi::toasts
