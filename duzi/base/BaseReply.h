#pragma once

#include <QObject>

#include <atomic>

class QEvent;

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

    // For the end of a program, after its event loop has returned: delivers on the calling thread
    // every completion already asked for (also those asked for by the handlers it runs) and frees
    // those replies at once. No other posted work runs. Returns how many it delivered.
    static int completeOutstanding();

    // Replies alive in the process, for checks that a piece of work leaves none behind.
    static int liveCount();

    // For producers that hand out objects: whether the completion reached a live handler, and how
    // many receivers ready() has now (a producer's own connection counts too).
    bool handlerRan() const { return handlerRan_; }
    int readyReceiverCount() const;

signals:
    void ready();

protected:
    bool event(QEvent* event) override;
    virtual void notifyHandlers();

    // For producers that write the value and the flag as two steps.
    void setHasValue(bool hasValue) { hasValue_ = hasValue; }
    void setHandlerRan() { handlerRan_ = true; }

private:
    void completeAndRelease();

    bool hasValue_ = false;
    bool handlerRan_ = false;
    std::atomic_bool finishRequested_ { false };
};

} // namespace duzi::base
