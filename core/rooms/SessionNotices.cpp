#include "core/rooms/Session_p.h"

namespace core::rooms {

// Until the room has its chat log, notices have nowhere to go.
void SessionPrivate::addViewerNotice(int kind, const QString& name)
{
    Q_UNUSED(kind)
    Q_UNUSED(name)
}

void SessionPrivate::addServerWarning(const QString& text)
{
    Q_UNUSED(text)
}

} // namespace core::rooms
