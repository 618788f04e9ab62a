/*
 * A proxy over the platform style that changes three answers and passes the rest through. Focus
 * rectangles are not drawn, four kinds of controls are laid out by their full rectangle, and a
 * group box title gets at least the width its text needs.
 */
#include "ui/AppCustomStyle.h"

#include <QStyleOption>

namespace ui {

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
        // Some platform styles report a smaller layout rectangle than the widget's own, which
        // shifts and overlaps neighbours; the full rectangle makes layouts use the real edges.
        return option->rect;
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

QRect AppCustomStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_GroupBox || subControl != SC_GroupBoxLabel)
        return rect;
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!box || box->text.isEmpty())
        return rect;
    // The platform style measures the title a few pixels short in fonts with fractional advances,
    // which clips its last letter; one more pixel holds the antialiased edge.
    const QFontMetrics metrics = widget ? widget->fontMetrics() : option->fontMetrics;
    const int needed = metrics.horizontalAdvance(box->text) + 1;
    if (rect.width() >= needed)
        return rect;
    // The edge where reading starts stays put. With 58 pixels needed and a rectangle from x 10 to
    // 63 (54 wide), left-to-right text extends it to 67, while right-to-left text keeps 63 and
    // moves the left edge to 63 + 1 - 58 = 6.
    if (option->direction == Qt::RightToLeft)
        rect.setLeft(rect.right() + 1 - needed);
    else
        rect.setWidth(needed);
    return rect;
}

} // namespace ui
