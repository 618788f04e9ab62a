/*
 * Builds Roboto fonts in layers: a base function sets family and style name on a default QFont,
 * and the Pt and Px variants pass its result through one size helper. Nothing is shared between
 * calls; each returns its own QFont by value.
 */
#include "duzi/display/Fonts.h"

#include <QFont>

namespace {

QFont robotoFont(const QString& family, const QString& styleName)
{
    QFont font;
    font.setFamily(family);
    font.setStyleName(styleName);
    return font;
}

QFont withPointSize(QFont font, int pointSize)
{
    font.setPointSize(pointSize);
    return font;
}

// QFont holds one size unit at a time: once a pixel size is set, pointSize() answers -1.
QFont withPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QFont robotoNormalFont()
{
    return robotoFont(QStringLiteral("Roboto"), QStringLiteral("Normal"));
}

QFont robotoNormalFontPt(int pointSize)
{
    return withPointSize(robotoNormalFont(), pointSize);
}

QFont robotoNormalFontPx(int pixelSize)
{
    return withPixelSize(robotoNormalFont(), pixelSize);
}

// Medium and Light name a family of their own, while Normal and Bold share "Roboto" and differ by
// style name alone.
QFont robotoMediumFont()
{
    return robotoFont(QStringLiteral("Roboto Medium"), QStringLiteral("Medium"));
}

QFont robotoMediumFontPt(int pointSize)
{
    return withPointSize(robotoMediumFont(), pointSize);
}

QFont robotoMediumFontPx(int pixelSize)
{
    return withPixelSize(robotoMediumFont(), pixelSize);
}

QFont robotoLightFont()
{
    return robotoFont(QStringLiteral("Roboto Light"), QStringLiteral("Light"));
}

QFont robotoLightFontPt(int pointSize)
{
    return withPointSize(robotoLightFont(), pointSize);
}

QFont robotoLightFontPx(int pixelSize)
{
    return withPixelSize(robotoLightFont(), pixelSize);
}

QFont robotoBoldFont()
{
    return robotoFont(QStringLiteral("Roboto"), QStringLiteral("Bold"));
}

QFont robotoBoldFontPt(int pointSize)
{
    return withPointSize(robotoBoldFont(), pointSize);
}

QFont robotoBoldFontPx(int pixelSize)
{
    return withPixelSize(robotoBoldFont(), pixelSize);
}
