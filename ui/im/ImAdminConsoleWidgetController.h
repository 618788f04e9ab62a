#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QSharedPointer>

#include <optional>

class QWidget;

namespace core::im {
class ImAdminConsoleSession;
} // namespace core::im

namespace ui::im {

class ImAdminConsoleWidget;
class ImAdminConsoleWidgetControllerPrivate;

// One admin-console conversation on screen: the session's lines in the console widget under a
// read-only header, typed commands to the session, Up and Down through the command history.
class ImAdminConsoleWidgetController : public QObject
{
    Q_OBJECT

public:
    ImAdminConsoleWidgetController();
    ~ImAdminConsoleWidgetController() override;

    QWidget* widget() const;
    QWidget* window() const;
    ImAdminConsoleWidget* consoleWidget() const;
    std::optional<brevont::domain::UserId> peerUserId() const;
    void setSession(QSharedPointer<core::im::ImAdminConsoleSession> session);
    void closeSession();
    void detach();
    void attach();
    bool isDetached() const;

signals:
    void opened();
    void closed();

private:
    friend class ImAdminConsoleWidgetControllerPrivate;
    ImAdminConsoleWidgetControllerPrivate* d;
};

} // namespace ui::im
