#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;
class QWidget;

namespace brevont::domain::calls {
class Call;
class CallRepository;
} // namespace brevont::domain::calls

namespace ui::calls {

// The window of a one-to-one call: who, how the call stands, and the buttons that act on it while it
// rings (Accept and Decline for a call offered, Hang up for one placed).
class CallWidgetController : public QObject
{
    Q_OBJECT

public:
    CallWidgetController();
    ~CallWidgetController() override;

    // Calls the user through the core's call repository and shows the call.
    void showCallWidget(brevont::domain::UserId userId);
    // Shows `call` in the window, in place of any call shown before.
    void showCall(std::shared_ptr<brevont::domain::calls::Call> call);
    // Every call offered by `repository` is shown as it comes.
    void showIncomingCallsOf(const std::shared_ptr<brevont::domain::calls::CallRepository>& repository);

    // Null while no call window is open.
    QWidget* callWindow() const { return window_; }
    brevont::domain::UserId callUserId() const { return userId_; }
    std::shared_ptr<brevont::domain::calls::Call> shownCall() const { return call_; }

private:
    void ensureWindow();
    void refresh();

    QPointer<QWidget> window_;
    QPointer<QLabel> peerLabel_;
    QPointer<QLabel> stateLabel_;
    QPointer<QPushButton> acceptButton_;
    QPointer<QPushButton> declineButton_;
    QPointer<QPushButton> hangUpButton_;
    std::shared_ptr<brevont::domain::calls::Call> call_;
    QMetaObject::Connection stateConnection_;
    brevont::domain::UserId userId_ = 0;
};

// The words the call window uses for a call state.
QString callStateText(int state);

} // namespace ui::calls
