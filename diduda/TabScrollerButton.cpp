/*
 * Builds a borderless checkable tab and refits its fixed width whenever its text is set.
 */
#include "diduda/TabScrollerButton.h"

#include "duzi/display/Fonts.h"

#include <QFontMetrics>

namespace diduda {

TabScrollerButton::TabScrollerButton(const QString& text, QWidget* parent)
    : FlatButton(text, parent)
{
    setBorderRadius(0);
    setBorderVisible(false);
    setBackgroundVisible(false);
    setCheckable(true);
    // Set before fitWidth, which measures the text in this font.
    setFont(robotoNormalFontPt(12));
    setVariant(0);
    // The checked tab takes the second variant of the state colours.
    connect(this, &BaseButton::toggled, this, [this](bool checked) { setVariant(checked ? 1 : 0); });
    fitWidth();
}

void TabScrollerButton::setText(const QString& text)
{
    FlatButton::setText(text);
    fitWidth();
}

// A text 50 wide with side margins of 8 gives a tab 66 wide.
void TabScrollerButton::fitWidth()
{
    const QMargins margins = contentsMargins();
    setFixedWidth(QFontMetrics(font()).horizontalAdvance(text()) + margins.left() + margins.right());
}

} // namespace diduda
