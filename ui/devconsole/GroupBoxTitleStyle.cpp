#include "ui/devconsole/GroupBoxTitleStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QStyleOption>

namespace ui::widgets {

GroupBoxTitleStyle::GroupBoxTitleStyle() = default;

QRect GroupBoxTitleStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    QRect rect = AppCustomStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_GroupBox || subControl != SC_GroupBoxLabel)
        return rect;
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!box || box->text.isEmpty())
        return rect;
    // One more pixel than the advance holds the antialiased edge of the last letter.
    const QFontMetrics metrics = widget ? widget->fontMetrics() : option->fontMetrics;
    const int needed = metrics.horizontalAdvance(box->text) + 1;
    if (rect.width() >= needed)
        return rect;
    if (option->direction == Qt::RightToLeft)
        rect.setLeft(rect.right() + 1 - needed);
    else
        rect.setWidth(needed);
    return rect;
}

void keepWholeGroupBoxTitle(QGroupBox* box)
{
    // Owned by the application, so it outlives every box that uses it.
    static QPointer<GroupBoxTitleStyle> style;
    if (!style) {
        style = new GroupBoxTitleStyle;
        style->setParent(qApp);
    }
    box->setStyle(style);
}

} // namespace ui::widgets
