#pragma once

#include "ui/coach/CoachPopupWidget.h"

#include "diduda/base/DropShadow.h"

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPolygon>

class QHBoxLayout;
class QVBoxLayout;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::widgets {

class SvgImage;

class CoachPopupWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    CoachPopupWidget* q = nullptr;
    diduda::PlainText* title = nullptr;
    SvgImage* icon = nullptr;
    diduda::PlainText* message = nullptr;
    diduda::FlatButton* gotIt = nullptr;
    diduda::PlainText* skipAll = nullptr;
    QVBoxLayout* layout = nullptr;
    CoachPopupWidget::ArrowPosition arrow = CoachPopupWidget::ArrowPosition::BottomLeft;
    QMargins outerMargins { 10, 10, 10, 10 };
    int nearOffset = 27;
    int farOffset = 38;
    QColor accent { QStringLiteral("#16C881") };
    QColor white { Qt::white };
    QColor headerBeakBorder { 0, 200, 128, 120 };
    QColor bodyBeakBorder { 0, 0, 0, 36 };
    int titleSpacing = 35;
    int iconSpacing = 22;
    QPixmap logo;
    int headerHeight = 0;
    diduda::base::DropShadow shadow;
    QMargins shadowMargins { 6, 4, 6, 8 };
    int contentWidth = 330;
    QPoint screenPosition;
    QWidget* watchedParent = nullptr;
    // False where translucent windows show black or the compositing manager draws the shadow: no
    // shadow of its own, and a window shaped to card and beak.
    bool ownShadow = true;

    void retranslate();
    void updateVisibility();
    bool beakBesideHeader() const;
    // Distance of the beak from the start of its edge.
    int beakOffset() const;
    QRect cardRect() const;
    // The beak's fill (layer 0) or its border, one pixel wider (layer 1).
    QPolygon beakPolygon(int layer) const;
    void updateShape();

    // Escape typed in the card's window while it shows works its "Got it!".
    bool escapeClosesCard(QObject* watched, QEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui::widgets
