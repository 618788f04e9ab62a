#include "data/pictures/ProfilePictureFolders.h"

#include <QStandardPaths>

namespace brevont::data {

namespace {

QString pictureCacheFolder(const char* name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/cache/images/") + QLatin1String(name) + QLatin1Char('/');
}

} // namespace

QString roomImagesDirectory()
{
    return pictureCacheFolder("rooms");
}

QString privateRoomImagesDirectory()
{
    return pictureCacheFolder("private_rooms");
}

QString userImagesDirectory()
{
    return pictureCacheFolder("users");
}

} // namespace brevont::data
