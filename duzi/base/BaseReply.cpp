#include "duzi/base/BaseReply.h"

#include <QCoreApplication>
#include <QEvent>

namespace duzi::base {

namespace {

// The completion travels as an event of its own type, so the end of a program can deliver the
// completions alone, without running any other posted call on state already released.
QEvent::Type finishEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

std::atomic_int liveReplies { 0 };

// While completeOutstanding() runs on a thread: no event loop will come back for a deferred delete.
thread_local bool deliveringOutstanding = false;
thread_local int deliveredOnThisThread = 0;

} // namespace

BaseReply::BaseReply()
    : QObject(nullptr)
{
    ++liveReplies;
}

BaseReply::~BaseReply() { --liveReplies; }

void BaseReply::finishLater()
{
    // A second request would emit ready() twice and deleteLater() a reply consumers already let go.
    if (finishRequested_.exchange(true))
        return;
    // Posted to the reply's own thread; the event dies with the reply if it is destroyed first.
    QCoreApplication::postEvent(this, new QEvent(finishEventType()));
}

int BaseReply::completeOutstanding()
{
    const bool wasDelivering = deliveringOutstanding;
    deliveringOutstanding = true;
    const int before = deliveredOnThisThread;
    int seen = -1;
    // Handlers may ask for further completions; deliver until a pass finds none.
    while (seen != deliveredOnThisThread) {
        seen = deliveredOnThisThread;
        QCoreApplication::sendPostedEvents(nullptr, finishEventType());
    }
    deliveringOutstanding = wasDelivering;
    return deliveredOnThisThread - before;
}

int BaseReply::liveCount() { return liveReplies.load(); }

int BaseReply::readyReceiverCount() const { return receivers(SIGNAL(ready())); }

bool BaseReply::event(QEvent* event)
{
    if (event->type() != finishEventType())
        return QObject::event(event);
    ++deliveredOnThisThread;
    completeAndRelease();
    return true;
}

void BaseReply::notifyHandlers() { }

void BaseReply::completeAndRelease()
{
    notifyHandlers();
    emit ready();
    if (deliveringOutstanding)
        delete this; // as a deferred delete would, from inside the reply's own event
    else
        deleteLater();
}

} // namespace duzi::base
