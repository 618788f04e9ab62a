#pragma once

#include <QWidget>

namespace diduda {

// The ring the library draws where the keyboard focus is: a two-pixel dark blue line with a one-pixel
// white line inside it, so that it shows on the light and the dark backgrounds alike. A child of the
// widget it rings, painted over that widget's own drawing, passing every mouse event through. It
// covers its parent whole (and follows its size) unless given a rectangle.
// Whether a ring shows once the focus came in, or went, for `reason`, `shown` being whether it showed
// before: the keyboard and the program's own moves show it, a click hides it, and the window's
// activation or a pop-up leaves it as it was, so that a window never opens with a ring nobody asked
// for. Any key pressed while focused shows it as well (the owner's business).
bool focusRingAfterFocusIn(Qt::FocusReason reason, bool shown);
bool focusRingAfterFocusOut(Qt::FocusReason reason, bool shown);

class FocusFrame : public QWidget
{
    Q_OBJECT

public:
    explicit FocusFrame(QWidget* parent);
    ~FocusFrame() override;

    void setRadius(qreal radius);
    qreal radius() const;
    // Rings `area` of the parent (the parent's coordinates) and stops following its size.
    void ring(const QRect& area);
    // Rings the whole parent again, following its size.
    void ringParent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    qreal radius_ = 3;
    bool followsParent_ = true;
};

} // namespace diduda
