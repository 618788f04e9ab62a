/*
 * Maps a presence value to its display text, looked up in the "General" translation context on
 * each call.
 */
#include "core/globals/ZulStatus.h"

#include <QCoreApplication>

namespace globals {

QString zulStatusText(ZulStatus status)
{
    switch (status) {
    case ZulStatus::Online:
        return QCoreApplication::translate("General", "Online");
    case ZulStatus::Away:
        return QCoreApplication::translate("General", "Away");
    case ZulStatus::DoNotDisturb:
        return QCoreApplication::translate("General", "Do-Not-Disturb");
    case ZulStatus::Invisible:
        return QCoreApplication::translate("General", "Invisible");
    // Offline shares the return below, which also answers a value outside the enum.
    case ZulStatus::Offline:
        break;
    }
    return QCoreApplication::translate("General", "Offline");
}

} // namespace globals
