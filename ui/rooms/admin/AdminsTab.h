#pragma once

#include <QSharedPointer>
#include <QWidget>

#include <chrono>
#include <memory>

namespace brevont::domain {
class RoomAdminConsole;
}

namespace core::rooms {
class Session;
}

namespace ui::rooms::ac {

class AdminsTabPrivate;

// The "Admins" page: make a user admin by nickname, the admin list with its level changes, and the
// owner's switch that lets super-admins manage admins. Everything goes through the console.
class AdminsTab : public QWidget
{
public:
    AdminsTab(std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole,
        QSharedPointer<core::rooms::Session> session, QWidget* parent = nullptr);
    ~AdminsTab() override;

    // How long a make-admin request may go unanswered before the field is given back (30 s).
    void setMakeAdminTimeout(std::chrono::milliseconds timeout);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AdminsTabPrivate> d;
};

} // namespace ui::rooms::ac
