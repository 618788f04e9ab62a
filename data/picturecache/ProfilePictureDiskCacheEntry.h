#pragma once

#include <QPixmap>
#include <QString>

class QDataStream;

namespace brevont::data {

// What the disk layer of the profile picture cache keeps per key.
struct ProfilePictureDiskCacheEntry
{
    QString imageName;
    QPixmap pixmap;
};

QDataStream& operator<<(QDataStream& out, const ProfilePictureDiskCacheEntry& entry);
// A null picture leaves the stream in error: a file without a picture is damaged, not a value.
QDataStream& operator>>(QDataStream& in, ProfilePictureDiskCacheEntry& entry);

} // namespace brevont::data
