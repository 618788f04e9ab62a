#pragma once

#include "diduda/base/ButtonState.h"

#include <QWidget>

#include <memory>

namespace diduda {

class BaseButtonPrivate;
class ButtonGroup;

// The base of every clickable control: turns mouse, keyboard, enablement and visibility into one
// ButtonState, keeps an optional checked flag and reports clicks. Paints nothing itself;
// subclasses start their transitions in updateState().
class BaseButton : public QWidget
{
    Q_OBJECT

public:
    explicit BaseButton(QWidget* parent = nullptr);
    ~BaseButton() override;

    void setVariant(int variant);
    int variant() const;
    void setState(const ButtonState& state);
    ButtonState state() const;
    bool isDown() const;

    void setCheckable(bool checkable);
    bool isCheckable() const;
    void setChecked(bool checked);
    bool isChecked() const;
    void click();

    void setAutoRepeat(bool autoRepeat);
    bool autoRepeat() const;

    ButtonGroup* group() const;
    // Only ButtonGroup sets this.
    void setGroup(ButtonGroup* group);

    // Called after the stored state changed, with the new state.
    virtual void updateState(const ButtonState& state);

signals:
    void clicked(bool checked = false);
    void toggled(bool checked);

protected:
    // The corner radius of the focus ring, to match the button's own shape.
    virtual qreal focusFrameRadius() const;

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class BaseButtonPrivate;
    std::unique_ptr<BaseButtonPrivate> d;
};

} // namespace diduda
