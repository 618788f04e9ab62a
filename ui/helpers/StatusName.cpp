#include "ui/helpers/StatusName.h"

#include <QCoreApplication>

namespace ui::helpers {

QString statusName(int status)
{
    // Translated at every call, so a language change shows at once.
    switch (status) {
    case 0:
        return QCoreApplication::translate("General", "Offline");
    case 1:
        return QCoreApplication::translate("General", "Online");
    case 2:
        return QCoreApplication::translate("General", "Away");
    case 3:
        return QCoreApplication::translate("General", "Do-Not-Disturb");
    case 4:
        return QCoreApplication::translate("General", "Invisible");
    default:
        return {};
    }
}

} // namespace ui::helpers
