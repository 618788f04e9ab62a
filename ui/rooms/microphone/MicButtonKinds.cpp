/*
 * Implements three talk buttons on top of BaseMicButton: one that talks while held and two that a
 * click switches. Variant 0 is the idle look and variant 1 the talking look, while the picture is
 * chosen separately from the enabled state, the active state and the voice level. The public
 * activate(), deactivate() and setVoiceLevel() change the look without emitting; activated and
 * deactivated are emitted from the press, release and click handling and when a held press is cut
 * short.
 */
#include "ui/rooms/microphone/MicButtonKinds.h"
#include "ui/rooms/microphone/MicButtonKinds_p.h"

#include "diduda/base/StateColors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

namespace ui::rooms {

namespace {

const QColor micWhite(QStringLiteral("#ffffff"));
const QColor micLight(QStringLiteral("#f5f5f5"));
const QColor micGreen(QStringLiteral("#69d240"));
const QColor micGrey(QStringLiteral("#7b7b7b"));
const QColor micDisabledBorder(QStringLiteral("#ebebeb"));
const QColor micBlack127(0, 0, 0, 127);

QString micIcon(const char* name)
{
    return QStringLiteral(":/resources/images/common/") + QLatin1String(name);
}

QString toolTipPushToTalk()
{
    return QCoreApplication::translate("General", "Click and hold button to use the microphone");
}

// Names what a click will do, not the present state: an active microphone offers Mute.
QString toolTipMuteOrUnmute(bool active)
{
    return active ? QCoreApplication::translate("General", "Mute")
                  : QCoreApplication::translate("General", "Unmute");
}

// The fill and border tables; the push-to-talk kind differs in its talking fill and in the green
// pressed border of its idle look.
void applyMicColors(BaseMicButton* button, bool pushToTalk)
{
    // The first argument of setColors() is the variant that setVariant() later selects.
    diduda::StateColors fill;
    fill.setColors(0, micWhite, micLight, micLight, micWhite);
    if (pushToTalk)
        fill.setColors(1, micLight, micLight, micLight, micWhite);
    else
        fill.setColors(1, micWhite, micLight, micLight, micWhite);
    diduda::StateColors border;
    border.setColors(0, micBlack127, micGrey, pushToTalk ? micGreen : micGrey, micDisabledBorder);
    border.setColors(1, micGreen, micGreen, micGreen, micDisabledBorder);
    button->setBackgroundColors(fill);
    button->setBorderColors(border);
    // The animated colours start out as invalid QColors, so they are set at once instead of fading
    // in from nothing.
    button->applyStateColors();
}

// The order of the tests matters: disabled wins over muted, and muted over the level. Enabled and
// active with level 0.5 gives the second speaking picture, with level 0 the plain active one;
// inactive with 0.5 stays muted.
QString switchableIcon(bool enabled, bool active, double level)
{
    if (!enabled)
        return micIcon("mic_button_icon_muted_disabled.svg");
    if (!active)
        return micIcon("mic_button_icon_muted.svg");
    return level > 0 ? iconForVoiceLevel(level) : micIcon("mic_button_icon_active.svg");
}

} // namespace

// ---- push to talk

void PushToTalkButtonPrivate::refreshIcon()
{
    // The level alone decides here, not `pressed`, which is why the code that ends a press also
    // sets the level back to 0.
    if (!q->isEnabled())
        q->setIconPath(micIcon("mic_button_icon_disabled.svg"));
    else if (voiceLevel > 0)
        q->setIconPath(iconForVoiceLevel(voiceLevel));
    else
        q->setIconPath(micIcon("mic_button_icon_active.svg"));
}

// Ends a press that will get no release, on disabling, hiding or destruction. Without a press it
// does nothing, so a button that is disabled and then hidden reports the end once. The flag is
// cleared before the signal, so a slot that leads back here does not emit again.
void PushToTalkButtonPrivate::endHeldPress()
{
    if (!pressed)
        return;
    pressed = false;
    voiceLevel = 0;
    q->setVariant(0);
    refreshIcon();
    emit q->deactivated();
}

PushToTalkButton::PushToTalkButton(QWidget* parent)
    : BaseMicButton(parent)
    , d(std::make_unique<PushToTalkButtonPrivate>(this))
{
    applyMicColors(this, true);
    setIconPath(micIcon("mic_button_icon_active.svg"));
    setToolTip(toolTipPushToTalk());
}

PushToTalkButton::~PushToTalkButton()
{
    // Runs while the private object still exists, so listeners learn that talking has ended even
    // if the button goes away in the middle of a press.
    d->endHeldPress();
}

// Counts as a held press too: a later left release, hiding or disabling ends it and emits
// deactivated().
void PushToTalkButton::activate()
{
    d->pressed = true;
    setVariant(1);
}

void PushToTalkButton::deactivate()
{
    d->pressed = false;
    d->voiceLevel = 0;
    setVariant(0);
    d->refreshIcon();
}

void PushToTalkButton::setVoiceLevel(double level)
{
    d->voiceLevel = level;
    d->refreshIcon();
}

void PushToTalkButton::updateState(const diduda::ButtonState& state)
{
    // The picture depends on isEnabled(), so it is chosen again with the state.
    d->refreshIcon();
    BaseMicButton::updateState(state);
}

void PushToTalkButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The look changes before the signal, so slots already find the button in its talking
        // state.
        d->pressed = true;
        setVariant(1);
        emit activated();
    }
    BaseMicButton::mousePressEvent(event);
}

void PushToTalkButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Without the test for `pressed`, a press already ended by hiding or disabling would be
    // reported a second time.
    if (event->button() == Qt::LeftButton && d->pressed) {
        d->pressed = false;
        d->voiceLevel = 0;
        setVariant(0);
        d->refreshIcon();
        emit deactivated();
    }
    BaseMicButton::mouseReleaseEvent(event);
}

void PushToTalkButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setToolTip(toolTipPushToTalk());
    // A disabled button gets no release: the held press ends now.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        d->endHeldPress();
    BaseMicButton::changeEvent(event);
}

void PushToTalkButton::hideEvent(QHideEvent* event)
{
    // A hidden button cannot be relied on to receive the release, so the press ends here.
    d->endHeldPress();
    BaseMicButton::hideEvent(event);
}

// ---- lock and voice activated

template <typename Button> void ClickToggledMicButtonPrivate<Button>::setUp()
{
    // Called from the constructor body of a kind, once its `d` is set, because the calls on q can
    // reach code that uses `d`.
    applyMicColors(q, false);
    q->setIconPath(micIcon("mic_button_icon_muted.svg"));
    q->setToolTip(toolTipMuteOrUnmute(false));
    QObject::connect(q, qOverload<bool>(&diduda::BaseButton::clicked), q, [this] { toggle(); });
}

template <typename Button> void ClickToggledMicButtonPrivate<Button>::refreshIcon()
{
    q->setIconPath(switchableIcon(q->isEnabled(), active, voiceLevel));
}

template <typename Button> void ClickToggledMicButtonPrivate<Button>::refreshToolTip()
{
    q->setToolTip(toolTipMuteOrUnmute(active));
}

// The state changes first and the signal follows, so a slot sees the new look and tooltip. As
// activate() and deactivate() emit nothing, a slot may call them without starting a loop.
template <typename Button> void ClickToggledMicButtonPrivate<Button>::toggle()
{
    if (active) {
        q->deactivate();
        emit q->deactivated();
    } else {
        q->activate();
        emit q->activated();
    }
}

// The member templates are defined in this file, so both kinds are instantiated here for code
// elsewhere that uses them.
template class ClickToggledMicButtonPrivate<LockMicButton>;
template class ClickToggledMicButtonPrivate<VoiceActivatedButton>;

LockMicButton::LockMicButton(QWidget* parent)
    : BaseMicButton(parent)
    , d(std::make_unique<LockMicButtonPrivate>(this))
{
    d->setUp();
}

LockMicButton::~LockMicButton() = default;

// The talking look lasts from here to deactivate(); the voice level changes only the picture.
void LockMicButton::activate()
{
    d->active = true;
    d->refreshIcon();
    setVariant(1);
    d->refreshToolTip();
}

void LockMicButton::deactivate()
{
    d->active = false;
    // Without this the next activate() would start with the picture of the last level heard.
    d->voiceLevel = 0;
    d->refreshIcon();
    setVariant(0);
    d->refreshToolTip();
}

void LockMicButton::setVoiceLevel(double level)
{
    d->voiceLevel = level;
    d->refreshIcon();
}

void LockMicButton::updateState(const diduda::ButtonState& state)
{
    d->refreshIcon();
    BaseMicButton::updateState(state);
}

void LockMicButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->refreshToolTip();
    BaseMicButton::changeEvent(event);
}

VoiceActivatedButton::VoiceActivatedButton(QWidget* parent)
    : BaseMicButton(parent)
    , d(std::make_unique<VoiceActivatedButtonPrivate>(this))
{
    d->setUp();
}

VoiceActivatedButton::~VoiceActivatedButton() = default;

// Leaves the variant alone, unlike the lock kind: being switched on is not yet talking, and
// setVoiceLevel() turns the button green.
void VoiceActivatedButton::activate()
{
    d->active = true;
    d->refreshIcon();
    d->refreshToolTip();
}

void VoiceActivatedButton::deactivate()
{
    d->active = false;
    d->voiceLevel = 0;
    d->refreshIcon();
    // The last level may have left the talking look on, and no further level need arrive to clear
    // it.
    setVariant(0);
    d->refreshToolTip();
}

void VoiceActivatedButton::setVoiceLevel(double level)
{
    d->voiceLevel = level;
    d->refreshIcon();
    // The look follows the voice: a level of 0.1 gives the talking variant, and 0 returns to the
    // idle one while the button stays active.
    setVariant(level > 0 ? 1 : 0);
}

void VoiceActivatedButton::updateState(const diduda::ButtonState& state)
{
    d->refreshIcon();
    BaseMicButton::updateState(state);
}

void VoiceActivatedButton::changeEvent(QEvent* event)
{
    // The text depends on `active`, so it is worked out again rather than set to a fixed string.
    if (event->type() == QEvent::LanguageChange)
        d->refreshToolTip();
    BaseMicButton::changeEvent(event);
}

} // namespace ui::rooms
