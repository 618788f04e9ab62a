#pragma once

#include "domain/UserId.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>

namespace brevont::domain::calls {

enum class CallState : int {
    Down = 0,
    Ringing = 1,
    Accepted = 2,
    Rejected = 3,
    Canceled = 4,
    Timeout = 5,
    Error = 6,
};

// The other party of a one-to-one call.
struct CallUserInfo
{
    UserId userId = 0;
    QString nickname;
    QString iconName;
    // May be invalid (no colour).
    QColor nicknameColor;
    int crownLevel = 0;
    int bigSpenderLevel = 0;
};

// One one-to-one call, offered to the user or placed by the user. A new call is ringing.
class Call : public QObject
{
    Q_OBJECT

public:
    explicit Call(CallUserInfo userInfo);
    ~Call() override;

    CallState currentState() const { return state_; }
    CallUserInfo userInfo() const { return userInfo_; }

signals:
    void currentStateChanged(brevont::domain::calls::CallState state);

protected:
    void setState(CallState state);

private:
    CallUserInfo userInfo_;
    CallState state_ = CallState::Ringing;
};

// A call another user offers.
class IncomingCall : public Call
{
    Q_OBJECT

public:
    using Call::Call;
    ~IncomingCall() override;

    virtual void accept() = 0;
    virtual void reject() = 0;
    // Puts the caller on the blocked-user list.
    virtual void block() = 0;
};

// A call the user placed.
class OutgoingCall : public Call
{
    Q_OBJECT

public:
    using Call::Call;
    ~OutgoingCall() override;

    virtual void cancel() = 0;
    // The service's reason when the call could not be placed; none otherwise.
    virtual std::optional<QString> errorMessage() const = 0;
};

} // namespace brevont::domain::calls

Q_DECLARE_METATYPE(brevont::domain::calls::CallState)
