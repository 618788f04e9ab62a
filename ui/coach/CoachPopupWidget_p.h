#pragma once

#include "ui/coach/CoachPopupWidget.h"

#include "diduda/base/DropShadow.h"

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QPoint>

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

    void retranslate();
    void updateVisibility();
    bool beakBesideHeader() const;
    // Distance of the beak from the start of its edge.
    int beakOffset() const;
    QRect cardRect() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui::widgets
