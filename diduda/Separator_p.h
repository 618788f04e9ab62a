/*
 * Plain storage for a separator's two colours and corner radius.
 */
#pragma once

#include <QColor>

class QWidget;

namespace diduda {

class SeparatorPrivate
{
public:
    QWidget* q = nullptr;
    QColor backgroundColor;
    QColor lineColor;
    int radius = 0;
};

} // namespace diduda
