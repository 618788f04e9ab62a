#pragma once

#include "domain/UserId.h"

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace ui::calls {

class CallWidgetControllerPrivate;
class IncomingCallWidgetController;
class OutgoingCallWidgetController;

// One-to-one calls on screen: one window per direction over the core's call repository, the ring
// tones, and the user's accept, decline, block, cancel and call-again choices.
class CallWidgetController : public QObject
{
    Q_OBJECT

public:
    CallWidgetController();
    ~CallWidgetController() override;

    // Calls the user, or brings the window of a call with that user to the front.
    void showCallWidget(brevont::domain::UserId userId);

    // Null while no such window is open.
    QWidget* incomingCallWindow() const;
    QWidget* outgoingCallWindow() const;

    // Null while no such web-app page is open.
    IncomingCallWidgetController* incomingCallPage() const;
    OutgoingCallWidgetController* outgoingCallPage() const;

    // Whether calls show as web-app pages; asked at every opening. The web runtime check by default.
    void setWebRuntimeAvailable(std::function<bool()> available);

    // Asks whether to block the caller over the given window; the message box by default.
    void setBlockConfirmation(std::function<duzi::base::Reply<bool>*(QWidget*)> confirm);

private:
    friend void closeCallWindows();
    std::unique_ptr<CallWidgetControllerPrivate> d;
};

// Closes the call windows and pages of every controller; for the shutdown, before the services go.
void closeCallWindows();

} // namespace ui::calls
