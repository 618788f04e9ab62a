#include "duzi/display/Colors.h"

#include <QColor>

QColor blackAlpha18()
{
    return QColor(0, 0, 0, 18);
}

QColor blackAlpha26()
{
    return QColor(0, 0, 0, 26);
}

QColor blackAlpha39()
{
    return QColor(0, 0, 0, 39);
}

QColor blackAlpha51()
{
    return QColor(0, 0, 0, 51);
}

QColor blackAlpha64()
{
    return QColor(0, 0, 0, 64);
}

QColor blackAlpha76()
{
    return QColor(0, 0, 0, 76);
}

QColor blackAlpha102()
{
    return QColor(0, 0, 0, 102);
}

QColor blackAlpha127()
{
    return QColor(0, 0, 0, 127);
}

QColor blackAlpha140()
{
    return QColor(0, 0, 0, 140);
}

QColor blackAlpha153()
{
    return QColor(0, 0, 0, 153);
}

QColor blackAlpha166()
{
    return QColor(0, 0, 0, 166);
}

QColor blackAlpha180()
{
    return QColor(0, 0, 0, 180);
}

QColor blackAlpha192()
{
    return QColor(0, 0, 0, 192);
}

QColor blackAlpha204()
{
    return QColor(0, 0, 0, 204);
}

QColor blackAlpha230()
{
    return QColor(0, 0, 0, 230);
}

QColor whiteAlpha165()
{
    return QColor(255, 255, 255, 165);
}

QColor whiteAlpha178()
{
    return QColor(255, 255, 255, 178);
}

QColor whiteAlpha230()
{
    return QColor(255, 255, 255, 230);
}
