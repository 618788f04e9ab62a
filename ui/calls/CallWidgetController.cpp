#include "ui/calls/CallWidgetController.h"

#include "core/Core.h"
#include "domain/calls/Call.h"
#include "domain/calls/CallRepository.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace ui::calls {

using brevont::domain::calls::Call;
using brevont::domain::calls::CallState;
using brevont::domain::calls::IncomingCall;
using brevont::domain::calls::OutgoingCall;

QString callStateText(int state)
{
    switch (CallState(state)) {
    case CallState::Down:
        return QCoreApplication::translate("General", "Call ended");
    case CallState::Ringing:
        return QCoreApplication::translate("General", "Ringing...");
    case CallState::Accepted:
        return QCoreApplication::translate("General", "Call accepted");
    case CallState::Rejected:
        return QCoreApplication::translate("General", "Call declined");
    case CallState::Canceled:
        return QCoreApplication::translate("General", "Call canceled");
    case CallState::Timeout:
        return QCoreApplication::translate("General", "No answer");
    case CallState::Error:
        return QCoreApplication::translate("General", "Call failed");
    }
    return QString();
}

CallWidgetController::CallWidgetController() = default;

CallWidgetController::~CallWidgetController()
{
    disconnect(stateConnection_);
    delete window_;
}

void CallWidgetController::showCallWidget(brevont::domain::UserId userId)
{
    auto* core = core::Core::instance();
    const auto repository = core ? core->callRepository() : nullptr;
    if (!repository)
        return;
    showCall(repository->makeCall(userId));
}

void CallWidgetController::showIncomingCallsOf(
    const std::shared_ptr<brevont::domain::calls::CallRepository>& repository)
{
    if (!repository)
        return;
    connect(repository.get(), &brevont::domain::calls::CallRepository::incomingCallInvitationRecieved, this,
        [this](std::shared_ptr<IncomingCall> call) { showCall(std::move(call)); });
}

void CallWidgetController::showCall(std::shared_ptr<Call> call)
{
    if (!call)
        return;
    disconnect(stateConnection_);
    call_ = std::move(call);
    userId_ = call_->peer().userId;
    stateConnection_ = connect(call_.get(), &Call::currentStateChanged, this, [this] { refresh(); });
    ensureWindow();
    refresh();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void CallWidgetController::ensureWindow()
{
    if (window_)
        return;
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("CallWidget"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(360, 200);
    auto* layout = new QVBoxLayout(window);
    peerLabel_ = new QLabel(window);
    peerLabel_->setObjectName(QStringLiteral("callPeer"));
    // Nicknames come from the service: shown as they are, never as markup.
    peerLabel_->setTextFormat(Qt::PlainText);
    peerLabel_->setAlignment(Qt::AlignCenter);
    stateLabel_ = new QLabel(window);
    stateLabel_->setObjectName(QStringLiteral("callState"));
    stateLabel_->setAlignment(Qt::AlignCenter);
    layout->addWidget(peerLabel_);
    layout->addWidget(stateLabel_);
    auto* buttons = new QHBoxLayout;
    acceptButton_ = new QPushButton(QCoreApplication::translate("General", "Accept"), window);
    acceptButton_->setObjectName(QStringLiteral("callAccept"));
    declineButton_ = new QPushButton(QCoreApplication::translate("General", "Decline"), window);
    declineButton_->setObjectName(QStringLiteral("callDecline"));
    hangUpButton_ = new QPushButton(QCoreApplication::translate("General", "Hang up"), window);
    hangUpButton_->setObjectName(QStringLiteral("callHangUp"));
    buttons->addWidget(acceptButton_);
    buttons->addWidget(declineButton_);
    buttons->addWidget(hangUpButton_);
    layout->addLayout(buttons);
    // The buttons act on whatever call the window shows when clicked.
    connect(acceptButton_, &QPushButton::clicked, this, [this] {
        if (auto incoming = std::dynamic_pointer_cast<IncomingCall>(call_))
            incoming->accept();
    });
    connect(declineButton_, &QPushButton::clicked, this, [this] {
        if (auto incoming = std::dynamic_pointer_cast<IncomingCall>(call_))
            incoming->reject();
    });
    connect(hangUpButton_, &QPushButton::clicked, this, [this] {
        if (auto outgoing = std::dynamic_pointer_cast<OutgoingCall>(call_))
            outgoing->cancel();
    });
    window_ = window;
}

void CallWidgetController::refresh()
{
    if (!window_ || !call_)
        return;
    const QString name
        = call_->peer().nickname.isEmpty() ? QString::number(call_->peer().userId) : call_->peer().nickname;
    const QString caption = QCoreApplication::translate("General", "Call with %1").arg(name);
    window_->setWindowTitle(caption);
    peerLabel_->setText(name);
    const bool ringing = call_->state() == CallState::Ringing;
    const bool incoming = std::dynamic_pointer_cast<IncomingCall>(call_) != nullptr;
    QString state = callStateText(int(call_->state()));
    if (call_->state() == CallState::Error) {
        if (const auto outgoing = std::dynamic_pointer_cast<OutgoingCall>(call_);
            outgoing && outgoing->errorMessage() && !outgoing->errorMessage()->isEmpty())
            state = *outgoing->errorMessage();
    }
    stateLabel_->setText(state);
    acceptButton_->setVisible(incoming && ringing);
    declineButton_->setVisible(incoming && ringing);
    hangUpButton_->setVisible(!incoming && ringing);
}

} // namespace ui::calls
