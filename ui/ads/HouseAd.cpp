/*
 * Maps a slot kind to a page in the program's Qt resources, so these pages need no download, with
 * a blank page as fallback.
 */
#include "ui/ads/HouseAd.h"

namespace ui::ads {

QUrl houseAdUrl(int kind)
{
    switch (kind) {
    case 1:
        return QUrl(QStringLiteral("qrc:///resources/ads/housead_728_90.html"), QUrl::TolerantMode);
    case 2:
        return QUrl(QStringLiteral("qrc:///resources/ads/housead_160_600.html"), QUrl::TolerantMode);
    case 3:
        return QUrl(QStringLiteral("qrc:///resources/ads/housead_300_600.html"), QUrl::TolerantMode);
    default:
        return QUrl(QStringLiteral("about:blank"), QUrl::TolerantMode);
    }
}

} // namespace ui::ads
