#include "duzi/base/WaitingReplies.h"

#include "duzi/base/BaseReply.h"

namespace duzi::base {

void failWaitingReplies(QObject* owner)
{
    if (!owner)
        return;
    const QObjectList children = owner->children();
    for (QObject* child : children) {
        if (auto* reply = qobject_cast<BaseReply*>(child)) {
            reply->setParent(nullptr);
            // A reply already finishing keeps its outcome: only the first request counts.
            reply->finishLater();
        }
    }
}

} // namespace duzi::base
