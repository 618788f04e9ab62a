#pragma once

#include <QObject>

#include <atomic>

namespace duzi::base {

// One-shot asynchronous result. The producer sets the outcome and calls finishLater(); completion
// (handlers, then ready()) is always delivered on a later event-loop turn of the reply's thread,
// after which the reply deletes itself. A completion without a value is a failure.
class BaseReply : public QObject
{
    Q_OBJECT

public:
    BaseReply();
    ~BaseReply() override;

    bool hasValue() const { return hasValue_; }

    // Safe to call from any thread. Only the first call counts: a reply completes once.
    void finishLater();

signals:
    void ready();

protected:
    virtual void notifyHandlers();

    // For producers that write the value and the flag as two steps.
    void setHasValue(bool hasValue) { hasValue_ = hasValue; }

private:
    void completeAndRelease();

    bool hasValue_ = false;
    std::atomic_bool finishRequested_ { false };
};

} // namespace duzi::base
