#pragma once

#include <QCache>
#include <QPixmap>
#include <QString>

namespace ui::helpers {

class DefaultUserProfilePictureRepositoryPrivate
{
public:
    // Drawn pictures by initials, size and scale, costed in bytes: every row of a sender (and every
    // sender with the same initials) shows the same one instead of drawing it again.
    QCache<QString, QPixmap> pictures { 1024 * 1024 };
};

} // namespace ui::helpers
