/*
 * Paints the bar through its palette: the Window colour is both what Qt fills in and what color()
 * returns, so no separate field can disagree with it.
 */
#include "ui/pages/PageTopBar.h"

#include "ui/helpers/Dpi.h"
#include "ui/style/SkinManager.h"

namespace ui::pages {

PageTopBar::PageTopBar(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(ui::helpers::dpiScaledY(53));
    // Without this Qt would not fill a child widget with its palette's Window colour.
    setAutoFillBackground(true);
    auto* accent = new style::SkinDependentColor(style::SkinDependentColor::Accent, this);
    setColor(accent->color());
    connect(accent, &style::SkinDependentColor::changed, this, &PageTopBar::setColor);
}

PageTopBar::~PageTopBar() = default;

QColor PageTopBar::color() const
{
    return palette().color(QPalette::Window);
}

void PageTopBar::setColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    emit colorChanged(color);
}

} // namespace ui::pages
