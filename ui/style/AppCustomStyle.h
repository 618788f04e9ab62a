#pragma once

#include <QProxyStyle>

namespace ui {

// The application's style over the platform's: no focus rectangles, and check boxes, combo boxes,
// push buttons and radio buttons laid out by their own rectangles without the style's extra margins.
class AppCustomStyle : public QProxyStyle
{
    Q_OBJECT

public:
    AppCustomStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QRect subElementRect(
        SubElement element, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace ui
