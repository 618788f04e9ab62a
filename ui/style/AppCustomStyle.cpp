/*
 * Adjusts two answers of the wrapped style, one for drawing and one for layout, and passes
 * everything else on unchanged.
 */
#include "ui/style/AppCustomStyle.h"

#include <QStyleOption>


namespace ui {

// With no base style given, QProxyStyle wraps the default native style.
AppCustomStyle::AppCustomStyle()
    : QProxyStyle()
{
}

void AppCustomStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QRect AppCustomStyle::subElementRect(
    SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    switch (element) {
    case SE_CheckBoxLayoutItem:
    case SE_ComboBoxLayoutItem:
    case SE_PushButtonLayoutItem:
    case SE_RadioButtonLayoutItem:
        // The layout then aligns the control by its whole rectangle, instead of one the platform
        // style has shrunk or shifted.
        return option->rect;
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

} // namespace ui
