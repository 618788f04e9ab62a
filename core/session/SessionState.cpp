#include "core/session/SessionState.h"

#include "core/session/SessionController.h"
#include "core/session/SessionMetaTypes.h"

namespace core {

SessionState::SessionState(SessionController* controller, QObject* parent)
    : QObject(parent)
{
    registerSessionMetaTypes();
    using C = SessionController;
    connect(controller, &C::loggingIn, this, [this] {
        // A reconnection signs in again under the hood; the user stays "reconnecting".
        if (state_ != State::Reconnecting)
            state_ = State::LoggingIn;
    });
    connect(controller, &C::loggedIn, this, [this](bool afterReconnect, const QString&) {
        state_ = State::LoggedIn;
        emit loggedIn(afterReconnect);
    });
    connect(controller, &C::connectionLost, this, [this] {
        if (state_ == State::LoggedIn)
            state_ = State::Reconnecting;
        emit connectionLost();
    });
    connect(controller, &C::loggedOut, this,
        [this](brevont::domain::LogoutReason reason, const QString& reasonFromServer) {
            // The engine signs a session ended for maintenance in again by itself: until then it
            // stands as a lost connection, so the rooms and conversations come back as after a drop.
            if (reason == brevont::domain::LogoutReason::ServerMaintenance && state_ == State::LoggedIn) {
                state_ = State::Reconnecting;
                emit connectionLost();
                return;
            }
            endSession(reasonFromServer, true);
        });
    connect(controller, &C::loginCanceled, this, [this] { endSession(QString(), false); });
    connect(controller, &C::loggingInFailed, this,
        [this](brevont::domain::LoginError error, const QString& message) {
            // A failed re-login after a dropped connection ends the session that was signed in.
            const bool wasSignedIn = state_ == State::LoggedIn || state_ == State::Reconnecting;
            state_ = State::LoggedOut;
            emit loggingInFailed(error, message);
            if (wasSignedIn)
                emit loggedOut(QString());
        });
    connect(controller, &C::aboutToSendLogoutRequestToTheServer, this,
        &SessionState::aboutToSendLogoutRequestToTheServer);
    connect(controller, &C::serverMaintenance, this, &SessionState::serverMaintenance);
    connect(controller, &C::bootstrapFail, this, &SessionState::bootstrapFail);
    connect(controller, &C::phoneVerificationRequested, this, &SessionState::phoneVerificationRequested);
}

SessionState::~SessionState() = default;

bool SessionState::isLoggedIn() const
{
    return state_ == State::LoggedIn;
}

SessionState::State SessionState::state() const
{
    return state_;
}

void SessionState::endSession(const QString& reasonFromServer, bool signedIn)
{
    const bool wasSignedIn = signedIn || state_ == State::LoggedIn || state_ == State::Reconnecting;
    state_ = State::LoggedOut;
    if (wasSignedIn)
        emit loggedOut(reasonFromServer);
}

} // namespace core
