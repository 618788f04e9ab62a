#include "ui/pages/PageTopBar.h"

#include "duzi/display/DisplayScale.h"

namespace ui::pages {

PageTopBar::PageTopBar(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(dpiScaledY(53));
    setAutoFillBackground(true);
    setColor(QColor(QStringLiteral("#1795D2")));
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
