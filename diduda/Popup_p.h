#pragma once

#include "diduda/Popup.h"
#include "diduda/base/DropShadow.h"

#include <QFrame>

class QHBoxLayout;

namespace diduda {

class PopupPrivate : public QFrame
{
public:
    PopupPrivate(Popup* q, QWidget* parent);

    void updateFrameGeometry();
    void applyMarginRule();
    QMargins contentMargins() const;

    Popup* q = nullptr;
    QPoint anchor;
    QSize contentSize { -1, -1 };
    QWidget* content = nullptr;
    QHBoxLayout* layout = nullptr;
    base::DropShadow shadow;
    QMargins shadowMargins;
    bool shadowVisible = true;
    QColor shadowColor { 0, 0, 0, 150 };
    int shadowSize = 0;
    QColor backgroundColor;
    qreal borderRadius = 0;
    bool arrowVisible = false;
    Popup::ArrowSide arrowSide = Popup::Top;
    int arrowOffset = 0;
    // False where translucent windows show black: no shadow, no arrow, no margins.
    bool translucent = true;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintArrow(QPainter& painter);
};

} // namespace diduda
