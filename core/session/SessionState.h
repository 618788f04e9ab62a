#pragma once

#include "domain/session/Phone.h"
#include "domain/session/SessionEnums.h"

#include <QObject>
#include <QString>

namespace core {
class SessionController;

// Whether the user is signed in, and the session's events for the rest of the program.
// GUI thread only.
class SessionState : public QObject
{
    Q_OBJECT

public:
    enum class State {
        LoggedOut,
        LoggingIn,
        LoggedIn,
        Reconnecting,
    };
    Q_ENUM(State)

    explicit SessionState(SessionController* controller, QObject* parent = nullptr);
    ~SessionState() override;

    bool isLoggedIn() const;
    State state() const;

signals:
    void loggedIn(bool afterReconnect);
    // One signal for every sign-out; receivers may take no argument.
    void loggedOut(const QString& reasonFromServer = QString());
    void connectionLost();
    void aboutToSendLogoutRequestToTheServer();
    void serverMaintenance(const QString& text);
    void bootstrapFail();
    void phoneVerificationRequested(const brevont::domain::Phone& phone);
    void loggingInFailed(brevont::domain::LoginError error, const QString& optionalServerErrorMessage);

private:
    void endSession(const QString& reasonFromServer, bool signedIn);

    State state_ = State::LoggedOut;
};

} // namespace core
