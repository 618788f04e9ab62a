#pragma once

#include <QMetaType>
#include <QString>

namespace globals {

// Presence of another user as the contact objects keep it.
enum class ZulStatus : int {
    Offline = 0,
    Online = 1,
    Away = 2,
    DoNotDisturb = 3,
    Invisible = 4,
};

// "Offline", "Online", "Away", "Do-Not-Disturb", "Invisible", translated.
QString zulStatusText(ZulStatus status);

} // namespace globals

Q_DECLARE_METATYPE(globals::ZulStatus)
