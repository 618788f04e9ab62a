/*
 * Turns input events into a visual state and clicks for the controls derived from it. Event
 * handlers record the pressed and hovered flags, then updateVisualState() derives the mode from
 * them and applyState() passes a changed state to updateState(). Mouse release and keys click
 * through toggleAndClick(), while click() and the repeat timer emit clicked themselves. Slots may
 * delete the button, so code that goes on after a signal checks a QPointer first.
 */
#include "diduda/BaseButton.h"

#include "diduda/BaseButton_p.h"
#include "diduda/ButtonGroup.h"
#include "diduda/CustomToolTipPainter.h"
#include "diduda/FocusFrame.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace diduda {

using base::VisualState;

namespace {

int baseButtonNameCounter = 0;

constexpr int kFirstRepeatMs = 500;
constexpr int kNextRepeatsMs = 100;

} // namespace

BaseButtonPrivate::BaseButtonPrivate(BaseButton* button)
    : q(button)
{
}

void BaseButtonPrivate::applyState(const ButtonState& newState)
{
    // The first state goes through even if it equals the default one, so that a subclass gets an
    // initial updateState(); after that, equal states are dropped.
    if (stateApplied && newState == state)
        return;
    state = newState;
    stateApplied = true;
    q->updateState(newState);
}

void BaseButtonPrivate::updateVisualState(const QMouseEvent* event)
{
    VisualState mode;
    if (!q->isEnabled()) {
        mode = VisualState::Disabled;
    } else {
        // While the button is held, the position decides: dragged outside it shows Hover, dragged
        // back in Pressed again. Calls without a mouse event use the current cursor position.
        const QPoint position = event ? event->pos() : q->mapFromGlobal(QCursor::pos());
        if (pressed && q->rect().contains(position))
            mode = VisualState::Pressed;
        else
            mode = (pressed || hovered) ? VisualState::Hover : VisualState::Normal;
    }
    applyState(ButtonState(state.variant(), mode));

    if (autoRepeat && pressed && q->isEnabled() && q->underMouse()) {
        // A running timer is left alone, otherwise each mouse move during a hold would restart the
        // delay. A new hold sets the long first delay again, which the timeout handler had
        // shortened.
        if (!repeatTimer.isActive()) {
            repeatTimer.setInterval(kFirstRepeatMs);
            repeatTimer.start();
        }
    } else {
        repeatTimer.stop();
    }
}

bool BaseButtonPrivate::toggleAndClick()
{
    const QPointer<BaseButton> alive(q);
    // Without a checkable flag this does nothing and clicked(false) follows. The checked button of
    // an exclusive group refuses to be unchecked, so it emits clicked(true) with no toggled.
    q->setChecked(!q->isChecked());
    if (!alive)
        return false;
    emit q->clicked(q->isChecked());
    return !alive.isNull();
}

void BaseButtonPrivate::updateFocusFrame()
{
    // Buttons reached with the keyboard show where the focus is; mouse users do not see the ring.
    if (!q->hasFocus() || !focusRing.shows()) {
        if (focusFrame)
            focusFrame->hide();
        return;
    }
    if (!focusFrame)
        focusFrame = new FocusFrame(q);
    focusFrame->setRadius(q->focusFrameRadius());
    focusFrame->ringParent();
    focusFrame->show();
}

BaseButton::BaseButton(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<BaseButtonPrivate>(this))
{
    setObjectName(QStringLiteral("BaseButton") + QString::number(++baseButtonNameCounter));
    CustomToolTipPainter::install(this);
    connect(&d->repeatTimer, &QTimer::timeout, this, [this] {
        const QPointer<BaseButton> alive(this);
        // A repeat reports a click but does not flip the checked flag. With the values above,
        // clicks come 500 ms after the press and then every 100 ms.
        emit clicked(d->checked);
        if (alive)
            d->repeatTimer.setInterval(kNextRepeatsMs);
    });
    // No focus by default: a subclass or owner has to set a policy before the keyboard handling
    // below comes into play.
    setFocusPolicy(Qt::NoFocus);
}

BaseButton::~BaseButton()
{
    // Leaves the group while the private data still exists, so that the group is not left with a
    // pointer to a dead button.
    if (d->group)
        d->group->removeButton(this);
}

void BaseButton::setVariant(int variant)
{
    d->applyState(ButtonState(variant, d->state.mode()));
}

int BaseButton::variant() const
{
    return d->state.variant();
}

void BaseButton::setState(const ButtonState& state)
{
    // The pressed and hovered flags stay as they are, so the next event that updates the visual
    // state computes the mode afresh.
    d->applyState(state);
}

ButtonState BaseButton::state() const
{
    return d->state;
}

bool BaseButton::isDown() const
{
    return d->state.mode() == VisualState::Pressed;
}

void BaseButton::setCheckable(bool checkable)
{
    if (checkable == d->checkable)
        return;
    d->checkable = checkable;
    // The flag is reset without toggled. With checkedKnown false, the next setChecked() emits even
    // when it sets false again.
    d->checked = false;
    d->checkedKnown = false;
}

bool BaseButton::isCheckable() const
{
    return d->checkable;
}

void BaseButton::setChecked(bool checked)
{
    if (!d->checkable)
        return;
    if (d->checkedKnown && checked == d->checked)
        return;
    // In an exclusive group the checked button can be unchecked only after the group names another
    // one as its checkedButton().
    if (!checked && d->group && d->group->checkedButton() == this && d->group->exclusive())
        return;
    d->checked = checked;
    d->checkedKnown = true;
    emit toggled(checked);
}

bool BaseButton::isChecked() const
{
    return d->checkable && d->checked;
}

void BaseButton::click()
{
    if (!isEnabled())
        return;
    d->applyState(ButtonState(d->state.variant(), VisualState::Normal));
    const QPointer<BaseButton> alive(this);
    setChecked(!isChecked());
    if (alive)
        emit clicked(d->checked);
}

void BaseButton::setAutoRepeat(bool autoRepeat)
{
    d->autoRepeat = autoRepeat;
}

bool BaseButton::autoRepeat() const
{
    return d->autoRepeat;
}

ButtonGroup* BaseButton::group() const
{
    return d->group;
}

void BaseButton::setGroup(ButtonGroup* group)
{
    d->group = group;
}

void BaseButton::updateState(const ButtonState&) { }

qreal BaseButton::focusFrameRadius() const
{
    return 3;
}

void BaseButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    d->pressed = true;
    d->updateVisualState(event);
}

void BaseButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Cleared first, so that the update leaves the Pressed look and stops the repeat timer before
    // any slot runs. The click comes last because it may delete the button; a release outside the
    // button gives none.
    d->pressed = false;
    d->updateVisualState(event);
    if (rect().contains(event->pos()))
        d->toggleAndClick();
}

void BaseButton::mouseMoveEvent(QMouseEvent* event)
{
    if (d->pressed)
        d->updateVisualState(event);
    else
        QWidget::mouseMoveEvent(event);
}

bool BaseButton::event(QEvent* event)
{
    // The focus a window gave as it opened shows no ring: the first Tab or Space shows where it is
    // instead of moving on from, or acting on, a button nobody saw focused. The first Return goes
    // on to the window as if no button had the focus, so that it does what Return does there (a
    // page's default action, a card's acceptance). Boxes that also take the focus from a click
    // show it in their own look.
    if (event->type() == QEvent::KeyPress && hasFocus() && !d->focusRing.shows()
        && focusPolicy() == Qt::TabFocus) {
        // This has to happen in event(): QWidget::event() uses Tab to move the focus before
        // keyPressEvent() could see it.
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Space:
            d->focusRing.keyPressed();
            d->updateFocusFrame();
            event->accept();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            d->focusRing.keyPressed();
            d->updateFocusFrame();
            // Ignoring the event and returning false lets Qt offer the key to the parent widget.
            event->ignore();
            return false;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

void BaseButton::keyPressEvent(QKeyEvent* event)
{
    // Reached by keys that event() let through, such as Space on a button that also takes focus
    // from clicks: the ring appears and the key still acts.
    if (!d->focusRing.shows()) {
        d->focusRing.keyPressed();
        d->updateFocusFrame();
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Nothing may touch the button after this call, since a slot may have deleted it.
        d->toggleAndClick();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void BaseButton::focusInEvent(QFocusEvent* event)
{
    d->updateVisualState();
    d->focusRing.focusIn(event->reason());
    d->updateFocusFrame();
    event->accept();
}

void BaseButton::focusOutEvent(QFocusEvent* event)
{
    d->updateVisualState();
    // The ring state takes in the reason before the frame is updated; with the focus gone,
    // updateFocusFrame() hides the frame.
    d->focusRing.focusOut(event->reason());
    d->updateFocusFrame();
    event->accept();
}

void BaseButton::enterEvent(QEvent*)
{
    d->hovered = true;
    d->updateVisualState();
}

void BaseButton::leaveEvent(QEvent*)
{
    d->hovered = false;
    d->updateVisualState();
}

void BaseButton::hideEvent(QHideEvent*)
{
    // A hidden button may not get the release, so the press is dropped here, which also ends
    // auto-repeat.
    d->pressed = false;
    d->updateVisualState();
}

void BaseButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Forgetting the press keeps a button disabled while held from looking pressed once it is
        // enabled again.
        d->pressed = false;
        d->updateVisualState();
    }
    QWidget::changeEvent(event);
}

} // namespace diduda
