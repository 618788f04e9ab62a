#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace ui::calls {

// The window of a one-to-one call.
class CallWidgetController : public QObject
{
    Q_OBJECT

public:
    CallWidgetController();
    ~CallWidgetController() override;

    void showCallWidget(brevont::domain::UserId userId);
    // Null while no call window is open.
    QWidget* callWindow() const { return window_; }
    brevont::domain::UserId callUserId() const { return userId_; }

private:
    QPointer<QWidget> window_;
    brevont::domain::UserId userId_ = 0;
};

} // namespace ui::calls
