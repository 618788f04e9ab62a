#include "data/picturecache/ProfilePictureDiskCacheEntry.h"

#include <QDataStream>

namespace brevont::data {

QDataStream& operator<<(QDataStream& out, const ProfilePictureDiskCacheEntry& entry)
{
    return out << entry.imageName << entry.pixmap;
}

QDataStream& operator>>(QDataStream& in, ProfilePictureDiskCacheEntry& entry)
{
    in >> entry.imageName >> entry.pixmap;
    if (in.status() == QDataStream::Ok && entry.pixmap.isNull())
        in.setStatus(QDataStream::ReadCorruptData);
    return in;
}

} // namespace brevont::data
