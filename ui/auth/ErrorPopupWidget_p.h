#pragma once

#include "diduda/base/DropShadow.h"
#include "ui/auth/ErrorPopupWidget.h"

#include <QFrame>

class QLabel;
class QVBoxLayout;

namespace diduda {
class IconedButton;
} // namespace diduda

namespace ui::auth {

// The visible bubble.
class ErrorPopupWidgetPrivate : public QFrame
{
public:
    ErrorPopupWidgetPrivate(ErrorPopupWidget* q, QWidget* parent);

    // Ends the bubble for good: hidden now, the handle (and with it the bubble) deleted later.
    void closeBubble();

    ErrorPopupWidget* q = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    diduda::base::DropShadow shadow;
    QLabel* textLabel = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    double radius = 0;
    int arrowHeight = 0;
    // Where the arrow is: under the bubble (showAt) or on the side facing the field (showBeside).
    ErrorPopupWidget::ArrowSide arrowSide = ErrorPopupWidget::ArrowBelow;
    // Where the arrow under the bubble stands, from the bubble's left; -1 for the middle. Off the
    // middle when the bubble was pushed inside its page.
    int arrowX = -1;

    // The layout's margins keep the text clear of the arrow on its side.
    void setArrowSide(ErrorPopupWidget::ArrowSide side);
    // The part of the bubble that is drawn as its body.
    QRect bodyRect() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui::auth
