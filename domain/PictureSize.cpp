#include "domain/PictureSize.h"

namespace brevont::domain {

int pictureSizeForWidth(const QSize& size)
{
    const int width = size.width();
    if (width > 220)
        return 4;
    if (width > 150)
        return 3;
    if (width < 82)
        return 1;
    return 2;
}

} // namespace brevont::domain
