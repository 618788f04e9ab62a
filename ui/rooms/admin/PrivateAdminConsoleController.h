#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace core::rooms {
class Session;
}

namespace ui::rooms {

class PrivateAdminConsoleControllerPrivate;
class PrivateAdminConsoleWidget;

// The admin console of one private room: loads the password, checks new names with the service,
// saves the name, password and picture, and runs the link, history and deletion actions.
class PrivateAdminConsoleController : public QObject
{
    Q_OBJECT

public:
    explicit PrivateAdminConsoleController(QSharedPointer<core::rooms::Session> session);
    ~PrivateAdminConsoleController() override;

    // Opens the console, a new one centred on the owner's window, and brings it to the front.
    void show(const QWidget* owner = nullptr);

    PrivateAdminConsoleWidget* window() const;
    bool canSave() const;

private:
    std::unique_ptr<PrivateAdminConsoleControllerPrivate> d;
};

} // namespace ui::rooms
