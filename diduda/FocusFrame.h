#pragma once

#include <QWidget>

#include <functional>

namespace diduda {

// Whether a ring shows once the focus came in, or went, for `reason`, `shown` being whether it showed
// before. The keyboard's own moves (Tab, Backtab, a shortcut) show it; a move of the program's shows
// it only right after a key, so that a card closed or a page opened with the mouse hands its focus
// back without one; a click hides it; the window's activation or a pop-up leaves it as it was, so
// that a window never opens with a ring nobody asked for.
bool focusRingAfterFocusIn(Qt::FocusReason reason, bool shown);
bool focusRingAfterFocusOut(Qt::FocusReason reason, bool shown);
// Whether the user's last key or mouse press in the program was a key (false before either).
bool lastInputWasKey();

// Whether one control's ring shows: as the functions above have it, and also once a key is pressed
// while it has the focus; a mouse press anywhere in the program takes it away, `cleared` then
// letting the owner hide its ring. One per control that draws a ring.
class FocusRingState
{
public:
    explicit FocusRingState(std::function<void()> cleared);
    ~FocusRingState();
    FocusRingState(const FocusRingState&) = delete;
    FocusRingState& operator=(const FocusRingState&) = delete;

    bool shows() const { return shows_; }
    void focusIn(Qt::FocusReason reason);
    void focusOut(Qt::FocusReason reason);
    void keyPressed();

private:
    friend class FocusRingInput;
    void set(bool on);

    std::function<void()> cleared_;
    bool shows_ = false;
};

// Declares that `area` (a coloured header, a dark panel) draws a dark background: the rings of the
// controls in it draw their outer line white, their inner one dark, so that they show on it.
void setFocusRingsOnDarkBackground(QWidget* area, bool dark = true);

// The ring the library draws where the keyboard focus is: a two-pixel dark blue line with a one-pixel
// white line inside it, so that it shows on the light and the dark backgrounds alike. A child of the
// widget it rings, painted over that widget's own drawing, passing every mouse event through. It
// covers its parent whole (and follows its size) unless given a rectangle.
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
