#pragma once

#include <QSize>
#include <QString>

namespace brevont::domain {

// The sizes in which the service serves pictures such as gift store icons.
enum PictureSize {
    PictureSize81 = 1,
    PictureSize150 = 2,
    PictureSize220 = 3,
    PictureSize500 = 4,
    PictureSizeOther = 999999,
};

// The picture-size class (1-4) in which the service serves a picture drawn at that width.
int pictureSizeForWidth(const QSize& size);
// "81x81" -> 1 ... "500x500" -> 4, compared exactly; any other text -> 999999.
int pictureSizeFromString(const QString& text);
// 1 -> 81x81 ... 4 -> 500x500; any other value -> an invalid size.
QSize pictureSizeToQSize(int size);

} // namespace brevont::domain
