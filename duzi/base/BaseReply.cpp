#include "duzi/base/BaseReply.h"

#include <QMetaObject>

namespace duzi::base {

BaseReply::BaseReply()
    : QObject(nullptr)
{
}

BaseReply::~BaseReply() = default;

void BaseReply::finishLater()
{
    // A second request would emit ready() twice and deleteLater() a reply consumers already let go.
    if (finishRequested_.exchange(true))
        return;
    // Queued to the reply's own thread; the posted call dies with the reply if it is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { completeAndRelease(); }, Qt::QueuedConnection);
}

void BaseReply::notifyHandlers() { }

void BaseReply::completeAndRelease()
{
    notifyHandlers();
    emit ready();
    deleteLater();
}

} // namespace duzi::base
