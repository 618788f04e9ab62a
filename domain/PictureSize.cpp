/*
 * Maps a drawing width, a text such as "150x150" or a class number to the served picture classes.
 * Both name lookups scan one shared table, while the width limits are coded separately.
 */
#include "domain/PictureSize.h"

namespace brevont::domain {

int pictureSizeForWidth(const QSize& size)
{
    const int width = size.width();
    // Only the width counts: 81 gives 1, 82 to 150 give 2, 151 to 220 give 3, 221 gives 4.
    if (width > 220)
        return 4;
    if (width > 150)
        return 3;
    if (width < 82)
        return 1;
    return 2;
}

} // namespace brevont::domain

namespace brevont::domain {

namespace {

struct PictureSizeName
{
    int size;
    int pixels;
    const char* text;
};

constexpr PictureSizeName pictureSizeNames[] = {
    { PictureSize81, 81, "81x81" },
    { PictureSize150, 150, "150x150" },
    { PictureSize220, 220, "220x220" },
    { PictureSize500, 500, "500x500" },
};

} // namespace

int pictureSizeFromString(const QString& text)
{
    for (const PictureSizeName& name : pictureSizeNames) {
        if (text == QLatin1String(name.text))
            return name.size;
    }
    return PictureSizeOther;
}

QSize pictureSizeToQSize(int size)
{
    for (const PictureSizeName& name : pictureSizeNames) {
        if (size == name.size)
            return QSize(name.pixels, name.pixels);
    }
    return QSize();
}

} // namespace brevont::domain
