#pragma once

#include <QPixmap>
#include <QString>

namespace brevont::data {

// A cached room or user picture as the repositories use it.
struct ProfilePictureCacheEntry
{
    QPixmap pixmap;
    // The picture's name as the picture information gave it; empty for a default picture.
    QString imageName;
    // Generated locally; such pictures are never written to disk.
    bool isDefault = false;
};

} // namespace brevont::data
