/*
 * Holds a button's picture, its layout inputs and the rectangle worked out from them, which is
 * kept in left-to-right coordinates until painting.
 */
#pragma once

#include "diduda/base/MultiStateImage.h"

#include <QRect>
#include <QSize>

namespace diduda {

class IconedButton;

class IconedButtonPrivate
{
public:
    IconedButtonPrivate(IconedButton* q, const QString& iconPath);

    void updateIconRect();

    IconedButton* q = nullptr;
    base::MultiStateImage image;
    QSize iconSize { 0, 0 };
    QRect iconRect;
    int horizontalOffset = 0;
    int verticalOffset = 0;
    int duration = 200;
};

} // namespace diduda
