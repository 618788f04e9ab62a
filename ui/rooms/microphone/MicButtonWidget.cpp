/*
 * Shows one microphone button for the current mode, or a connecting placeholder in its place, with
 * a small menu button floating in the corner. Room-side calls such as activation and voice level
 * are passed down to the button that exists, and its activated and deactivated signals are passed
 * up as the widget's own. Mode, enabled and connecting are kept in the private object, so a button
 * created by a mode change can be brought to the same state. Creating a button needs the layout
 * and the menu button to exist already.
 */
#include "ui/rooms/microphone/MicButtonWidget.h"
#include "ui/rooms/microphone/MicButtonWidget_p.h"

#include "diduda/CustomToolTipPainter.h"
#include "diduda/IconedButton.h"
#include "diduda/Spinner.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/microphone/MicButtonKinds.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace ui::rooms {

using brevont::domain::RoomMicButtonMode;

namespace {

// Looks like a disabled microphone button with three pulsing dots while audio connects.
class ConnectingStateWidget : public QWidget
{
public:
    explicit ConnectingStateWidget(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("MicButton_Connecting"));
        diduda::CustomToolTipPainter::install(this);
        refreshToolTip();
        auto* spinner = new diduda::Spinner(1, QColor(QStringLiteral("#a5a5a5")), Qt::transparent, this);
        spinner->setFixedHeight(helpers::dpiScaledY(9));
        spinner->setSizes(helpers::dpiScaledX(6), helpers::dpiScaledX(4), helpers::dpiScaledX(2));
        spinner->setInterval(160);
        auto* layout = new QHBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 1, 0, 0)));
        layout->addWidget(spinner, 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(QStringLiteral("#ebebeb")), helpers::dpiScaledY(2)));
        painter.setBrush(Qt::white);
        // The outline is centred on the rectangle's edge, so half of its 2-wide pen falls outside;
        // the inset of 1 keeps that half from being clipped.
        painter.drawRoundedRect(rect().marginsRemoved(helpers::dpiScaledMargins(QMargins(1, 1, 1, 1))),
            helpers::dpiScaledXF(2.0), helpers::dpiScaledYF(2.0), Qt::AbsoluteSize);
        QWidget::paintEvent(event);
    }

    void changeEvent(QEvent* event) override
    {
        // The tool tip is stored as translated text, so it has to be fetched again when the
        // language changes.
        if (event->type() == QEvent::LanguageChange)
            refreshToolTip();
        QWidget::changeEvent(event);
    }

private:
    void refreshToolTip()
    {
        setToolTip(QCoreApplication::translate("General", "Connecting audio service..."));
    }
};

} // namespace

MicButtonWidgetPrivate::MicButtonWidgetPrivate(MicButtonWidget* q)
    : q(q)
{
}

// A template because each kind declares its own activated() and deactivated(), and the connections
// need the concrete type.
template <typename Kind> Kind* MicButtonWidgetPrivate::createKind(const QString& accessibleText)
{
    auto* button = new Kind(q);
    // Stays hidden until updateVisibility() decides, so a button created while connecting does not
    // show up beside the placeholder.
    button->hide();
    if (!accessibleText.isEmpty()) {
        button->setAccessibleName(accessibleText);
        button->setAccessibleDescription(accessibleText);
    }
    layout->addWidget(button);
    // A new child is stacked above its siblings and would cover the menu button, which overlaps it
    // in the corner.
    menuButton->raise();
    connect(button, &Kind::activated, q, &MicButtonWidget::micButtonActivated);
    connect(button, &Kind::deactivated, q, &MicButtonWidget::micButtonDeactivated);
    return button;
}

// Fills the pointer for the current mode without releasing an earlier button; setMode() clears the
// old pointer first.
void MicButtonWidgetPrivate::createButtonForMode()
{
    switch (mode) {
    case RoomMicButtonMode::PushToTalk:
        pushToTalkButton = createKind<PushToTalkButton>(QStringLiteral("Push To Talk"));
        break;
    case RoomMicButtonMode::Lock:
        lockButton = createKind<LockMicButton>(QStringLiteral("Lock Mic"));
        break;
    case RoomMicButtonMode::VoiceActivated:
        voiceActivatedButton = createKind<VoiceActivatedButton>(QString());
        break;
    }
}

QList<BaseMicButton*> MicButtonWidgetPrivate::existingButtons() const
{
    QList<BaseMicButton*> buttons;
    if (pushToTalkButton)
        buttons << pushToTalkButton.data();
    if (lockButton)
        buttons << lockButton.data();
    if (voiceActivatedButton)
        buttons << voiceActivatedButton.data();
    return buttons;
}

// The buttons and the placeholder share one layout, so exactly the one to be seen may be visible.
// Connecting wins over the mode: the button is hidden but kept, and returns when connecting ends.
void MicButtonWidgetPrivate::updateVisibility()
{
    if (pushToTalkButton)
        pushToTalkButton->setVisible(!connecting && mode == RoomMicButtonMode::PushToTalk);
    if (lockButton)
        lockButton->setVisible(!connecting && mode == RoomMicButtonMode::Lock);
    if (voiceActivatedButton)
        voiceActivatedButton->setVisible(!connecting && mode == RoomMicButtonMode::VoiceActivated);
    connectingWidget->setVisible(connecting);
}

void MicButtonWidgetPrivate::applyEnabled()
{
    // Enabling and disabling switch colours at once instead of fading.
    for (BaseMicButton* button : existingButtons()) {
        const int duration = button->animationDuration();
        button->setAnimationDuration(0);
        button->setEnabled(enabled);
        // Put back so that later colour changes fade again.
        button->setAnimationDuration(duration);
    }
}

MicButtonWidget::MicButtonWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MicButtonWidgetPrivate>(this))
{
    setFixedSize(helpers::dpiScaledSize(QSize(72, 40)));
    setFocusPolicy(Qt::NoFocus);
    // Right clicks are reported through customContextMenuRequested() instead of opening a menu
    // here.
    setContextMenuPolicy(Qt::CustomContextMenu);

    d->layout = new QHBoxLayout(this);
    d->layout->setSpacing(0);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->connectingWidget = new ConnectingStateWidget(this);
    d->layout->addWidget(d->connectingWidget);

    // Left out of the layout on purpose of overlap: it sits on top of the microphone button, and
    // resizeEvent() places it.
    d->menuButton
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/mic_menu_button"), this);
    d->menuButton->setObjectName(QStringLiteral("MicButton_Menu"));
    d->menuButton->setFixedSize(helpers::dpiScaledSize(QSize(16, 16)));
    d->menuButton->setIconSize(d->menuButton->imageSize());
    d->menuButton->setAnimationDuration(0);
    d->menuButton->setCursor(Qt::PointingHandCursor);
    // Reachable with the Tab key, but a click does not move the focus to it.
    d->menuButton->setFocusPolicy(Qt::TabFocus);
    d->menuButton->setAccessibleName(QCoreApplication::translate("General", "Show Mic Menu"));
    connect(d->menuButton, &diduda::BaseButton::clicked, this, [this] { emit menuButtonClicked(); });

    // Comes after the layout and the menu button are set up, since createKind() uses both.
    d->createButtonForMode();
    d->applyEnabled();
    d->updateVisibility();
}

MicButtonWidget::~MicButtonWidget()
{
    // A held push-to-talk press ends while this widget can still forward its deactivated().
    qDeleteAll(d->existingButtons());
}

void MicButtonWidget::setMode(RoomMicButtonMode mode)
{
    if (mode == d->mode)
        return;
    // The old kind leaves now (a held press ends with its hiding) and is freed later: the change can
    // come from inside one of its own signals.
    QPointer<BaseMicButton> old;
    // The pointer is cleared before the button is hidden, so calls made from its signals, such as
    // setVoiceLevel(), no longer reach the outgoing button.
    switch (d->mode) {
    case RoomMicButtonMode::PushToTalk:
        old = d->pushToTalkButton.data();
        d->pushToTalkButton = nullptr;
        break;
    case RoomMicButtonMode::Lock:
        old = d->lockButton.data();
        d->lockButton = nullptr;
        break;
    case RoomMicButtonMode::VoiceActivated:
        old = d->voiceActivatedButton.data();
        d->voiceActivatedButton = nullptr;
        break;
    }
    if (old) {
        // Hidden before the disconnect below, so a deactivated() sent while hiding is still
        // forwarded.
        old->hide();
        d->layout->removeWidget(old);
        old->disconnect(this);
        old->deleteLater();
    }
    // Must be set before the next call, which reads it to choose the kind.
    d->mode = mode;
    d->createButtonForMode();
    d->updateVisibility();
    // A new button knows nothing of an earlier setMicEnabled(), so the stored state is applied to
    // it.
    d->applyEnabled();
}

RoomMicButtonMode MicButtonWidget::mode() const
{
    return d->mode;
}

void MicButtonWidget::setConnecting(bool connecting)
{
    d->connecting = connecting;
    d->updateVisibility();
}

void MicButtonWidget::setMicEnabled(bool enabled)
{
    if (enabled == d->enabled)
        return;
    // Kept as well as applied, so that it carries over to the button of the next mode.
    d->enabled = enabled;
    d->applyEnabled();
}

// Goes by which button exists, not by what is visible, so a button hidden while connecting is kept
// up to date too.
void MicButtonWidget::activateMicButton()
{
    if (d->pushToTalkButton)
        d->pushToTalkButton->activate();
    if (d->lockButton)
        d->lockButton->activate();
    if (d->voiceActivatedButton)
        d->voiceActivatedButton->activate();
}

void MicButtonWidget::deactivateMicButton()
{
    if (d->pushToTalkButton)
        d->pushToTalkButton->deactivate();
    if (d->lockButton)
        d->lockButton->deactivate();
    if (d->voiceActivatedButton)
        d->voiceActivatedButton->deactivate();
}

void MicButtonWidget::setVoiceLevel(double level)
{
    if (d->pushToTalkButton)
        d->pushToTalkButton->setVoiceLevel(level);
    if (d->lockButton)
        d->lockButton->setVoiceLevel(level);
    if (d->voiceActivatedButton)
        d->voiceActivatedButton->setVoiceLevel(level);
}

// Top centre of the widget, raised by a gap and in global coordinates, the form
// MicButtonPopup::showAt() takes. At scale 1 and a width of 72 the local point is (36, -13).
QPoint MicButtonWidget::popupAnchorPoint() const
{
    return mapToGlobal(QPoint(width() / 2, -helpers::dpiScaledY(13)));
}

// Returns the mode's button even while the placeholder hides it.
QWidget* MicButtonWidget::currentButton() const
{
    switch (d->mode) {
    case RoomMicButtonMode::PushToTalk:
        return d->pushToTalkButton.data();
    case RoomMicButtonMode::Lock:
        return d->lockButton.data();
    case RoomMicButtonMode::VoiceActivated:
        return d->voiceActivatedButton.data();
    }
    return nullptr;
}

QWidget* MicButtonWidget::connectingWidget() const
{
    return d->connectingWidget;
}

QWidget* MicButtonWidget::menuButton() const
{
    return d->menuButton;
}

// Moving onto a child, such as the menu button, does not count as leaving this widget, so one
// entered and left pair covers a whole visit of the pointer.
void MicButtonWidget::enterEvent(QEvent* event)
{
    emit micButtonMouseEntered();
    QWidget::enterEvent(event);
}

void MicButtonWidget::leaveEvent(QEvent* event)
{
    emit micButtonMouseLeaved();
    QWidget::leaveEvent(event);
}

void MicButtonWidget::resizeEvent(QResizeEvent* event)
{
    // Keeps the menu button in the top right corner: with a width of 72 at scale 1, x is 72 - 16 -
    // 2 = 54 and y is 2.
    d->menuButton->move(width() - d->menuButton->width() - helpers::dpiScaledX(2), helpers::dpiScaledY(2));
    QWidget::resizeEvent(event);
}

} // namespace ui::rooms
