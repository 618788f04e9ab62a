#pragma once

#include <QObject>
#include <QPointer>

class QPoint;
class QRect;
class QString;
class QWidget;

namespace ui::auth {

class ErrorPopupWidgetPrivate;

// The pale-yellow speech bubble pointing at an input whose content was refused. The handle has no
// Qt parent and owns the bubble, which is a child of the page given to the constructor. Closing
// the bubble (its close button or any key) deletes the handle on the next event-loop pass; when
// the page takes the bubble with it first, the handle deletes itself the same way. Keep it in a
// QPointer.
class ErrorPopupWidget : public QObject
{
    Q_OBJECT

public:
    enum ArrowSide { ArrowBelow, ArrowLeft, ArrowRight };

    explicit ErrorPopupWidget(QWidget* parent);
    ~ErrorPopupWidget() override;

    void setText(const QString& text);
    void setRadius(double radius);
    // Places the bubble so that its arrow tip lies on `point` (parent coordinates) and shows it.
    void showAt(const QPoint& point);
    // Places the bubble beside `field` (parent coordinates), its arrow on the side pointing at the
    // middle of the field's edge, so that nothing above or below the field is covered: on the
    // trailing side, else on the other one, narrowed to the room there; where neither has room
    // for it, above the field with showAt.
    void showBeside(const QRect& field);
    ArrowSide arrowSide() const;
    void hide();

private:
    friend class ErrorPopupWidgetPrivate;
    QPointer<ErrorPopupWidgetPrivate> d;
};

} // namespace ui::auth
