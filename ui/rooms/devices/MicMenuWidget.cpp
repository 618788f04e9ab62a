/*
 * Builds the microphone menu from behaviour modes, a device list and a settings entry, all in one
 * container, with a notice for a missing microphone next to it in the menu layout. Two values, the
 * menu mode and whether the device list is empty, decide what shows; the setters store them and
 * call applyVisibility(), which also resizes the menu. Texts are set in applyTexts() so that a
 * language change can run it again. Clicks leave as signals. Hovering the paid badge opens a popup
 * that lives until the pointer leaves the badge.
 */
#include "ui/rooms/devices/MicMenuWidget.h"
#include "ui/rooms/devices/MicMenuWidget_p.h"

#include "diduda/ButtonGroup.h"
#include "diduda/CheckBox.h"
#include "diduda/PlainText.h"
#include "diduda/Popup.h"
#include "diduda/Separator.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/devices/DevicesAreaWidget.h"
#include "ui/rooms/devices/DevicesMenuButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::rooms {

namespace {

// Looks the text up at run time; the callers wrap their literals in QT_TRANSLATE_NOOP because the
// extraction tool can't see a string that arrives through a pointer.
QString micMenuText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

// The "Default preferences for all rooms" row: a light rounded band with the switch at its right.
class PreferencesCheckBox : public diduda::CheckBox
{
public:
    PreferencesCheckBox()
    {
        setObjectName(QStringLiteral("MicMenu_DefaultPreferences"));
        setFixedHeight(helpers::dpiScaledY(28));
        setContentsMargins(helpers::dpiScaledMargins(QMargins(9, 0, 11, 0)));
        // The right-to-left direction is what puts the switch at the right end.
        setLayoutDirection(Qt::RightToLeft);
        setCursor(Qt::PointingHandCursor);
        setIndicator(createFancySwitcher());
        setFont(robotoNormalFontPx(helpers::dpiScaledY(14)));
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextColor(QColor(0, 0, 0, 140));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The enclosing block ends this painter before the base class paints, as only one
            // painter may be active on a widget at a time.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(QStringLiteral("#f3f5f6")));
            painter.drawRoundedRect(rect(), helpers::dpiScaledX(4), helpers::dpiScaledY(4));
        }
        diduda::CheckBox::paintEvent(event);
    }
};

// The body of the paid-feature tool tip.
class PaidInfoToolTipContent : public QWidget
{
public:
    PaidInfoToolTipContent()
        : label(new diduda::PlainText(this))
        , layout(new QVBoxLayout(this))
    {
        layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 9, 10, 9)));
        layout->setSpacing(0);
        label->setObjectName(QStringLiteral("MicMenu_PaidInfoText"));
        label->setFont(robotoNormalFontPx(helpers::dpiScaledY(13)));
        label->setWordWrap(true);
        label->setTextColor(QColor(0, 0, 0, 140));
        label->setAlignment(Qt::AlignHCenter);
        const QMargins margins = layout->contentsMargins();
        // The layout margins take their part of the total width: unscaled, 169 - 10 - 10 = 149 is
        // left for the text.
        label->setMaximumWidth(helpers::dpiScaledX(169) - margins.left() - margins.right());
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        layout->addWidget(label);
    }

    // Sets the text and then a fixed size from it, as showPaidInfo() reads width() and size()
    // before anything is shown. Unscaled, the width is 149 + 20 = 169 and the height is that of
    // the text wrapped at 149, plus 18.
    void setText(const QString& text)
    {
        label->setText(text);
        const QMargins margins = layout->contentsMargins();
        const int width = label->maximumWidth();
        setFixedSize(width + margins.left() + margins.right(),
            label->heightForWidth(width) + margins.top() + margins.bottom());
    }

    diduda::PlainText* label;
    QVBoxLayout* layout;
};

} // namespace

// Settles what shows. Full mode keeps the behaviour block and the settings entry even without
// devices; just the list drops out. Devices-only mode without devices hides the whole container
// and shows the notice instead, so container and notice are never both visible.
void MicMenuWidgetPrivate::applyVisibility()
{
    behaviourSection->setVisible(menuMode == MicMenuWidget::Full);
    devicesArea->setVisible(!noDevices);
    container->setVisible(!noDevices || menuMode == MicMenuWidget::Full);
    // Built on first need and then kept; later calls just show or hide it.
    if (noDevices && menuMode == MicMenuWidget::DevicesOnly && !placeholder)
        createPlaceholder();
    if (placeholder)
        placeholder->setVisible(noDevices && menuMode == MicMenuWidget::DevicesOnly);
    // Comes after the visibility changes so that the new size counts them; the controller
    // positions the menu by that size.
    q->adjustSize();
}

void MicMenuWidgetPrivate::applyTexts()
{
    title->setText(micMenuText(QT_TRANSLATE_NOOP("General", "Microphone Behaviour Preferences")));
    pushToTalkItem->setText(micMenuText(QT_TRANSLATE_NOOP("General", "Push to talk")));
    lockItem->setText(micMenuText(QT_TRANSLATE_NOOP("General", "Lock microphone (Mute/Unmute)")));
    voiceActivatedItem->setText(micMenuText(QT_TRANSLATE_NOOP("General", "Voice activated")));
    defaultPreferencesCheckBox->setText(micMenuText(QT_TRANSLATE_NOOP("General", "Default preferences for all rooms")));
    devicesArea->setTitle(micMenuText(QT_TRANSLATE_NOOP("General", "Select a Microphone")));
    audioSettingsButton->setText(micMenuText(QT_TRANSLATE_NOOP("General", "Audio Settings...")));
    if (placeholder) {
        placeholder->setTitle(micMenuText(QT_TRANSLATE_NOOP("General", "No microphone devices found.")));
        placeholder->setDescription(micMenuText(QT_TRANSLATE_NOOP("General", "To speak, please connect a microphone device.")));
        placeholder->setButtonText(micMenuText(QT_TRANSLATE_NOOP("General", "Microphone Settings...")));
    }
}

void MicMenuWidgetPrivate::createPlaceholder()
{
    placeholder = new NoDevicesFoundPlaceholder();
    placeholder->setObjectName(QStringLiteral("MicMenu_Placeholder"));
    placeholder->setPicture(
        renderSvgPixmap(QStringLiteral(":/resources/images/common/no_mic_devices_menu_icon.svg"),
            helpers::dpiScaledSize(QSize(80, 80)), Qt::transparent));
    // Same signal as the settings entry in the container, which is hidden while the notice shows.
    connect(placeholder, &NoDevicesFoundPlaceholder::settingsButtonClicked, q,
        &MicMenuWidget::audioSettingsClicked);
    // Goes next to the container, not into it, so that it can show while the container is hidden.
    q->menuLayout()->addWidget(placeholder);
    // The constructor's applyTexts() ran before the notice existed, so its texts are filled in
    // here.
    applyTexts();
}

// The entry's enabled state stands for whether the owner has bought the feature, so
// setVoiceActivatedEnabled() decides which sentence appears.
QString MicMenuWidgetPrivate::paidText() const
{
    return voiceActivatedItem->isEnabled()
        ? micMenuText(QT_TRANSLATE_NOOP("General", "Voice-activated mode is a premium feature for chat rooms. The owner of this room has "
                      "purchased this feature."))
        : micMenuText(
            QT_TRANSLATE_NOOP("General", "Voice-activated mode is a premium feature for chat rooms. The owner of this room has not "
            "purchased this feature."));
}

// The text is chosen at creation only. As the popup is deleted when the pointer leaves the badge,
// each new hover picks it afresh.
void MicMenuWidgetPrivate::showPaidInfo(const QPoint& globalCenter)
{
    if (!paidInfoPopup) {
        auto* content = new PaidInfoToolTipContent();
        // Must come before the arrow position and the content size, both taken from the size it
        // fixes.
        content->setText(paidText());
        paidInfoPopup = new diduda::Popup(q);
        paidInfoPopup->setToolTipWindow(true);
        // Unscaled, 169 / 2 - 7 = 77, as the integer division gives 84.
        paidInfoPopup->setArrowPosition(diduda::Popup::Bottom, content->width() / 2 - helpers::dpiScaledX(7));
        paidInfoPopup->setArrowVisible(true);
        paidInfoPopup->setShadowVisible(true);
        paidInfoPopup->setBorderRadius(helpers::dpiScaledX(5));
        paidInfoPopup->setWidget(content);
        paidInfoPopup->setContentSize(content->size());
    }
    QWidget* frame = paidInfoPopup->frame();
    // Centred over the badge, with 18 between the badge's centre and the frame's lower edge. A
    // frame of 180 by 80 over (400, 300) goes to (310, 202).
    paidInfoPopup->showAt(QPoint(
        globalCenter.x() - frame->width() / 2, globalCenter.y() - frame->height() - helpers::dpiScaledY(18)));
}

MicMenuWidget::MicMenuWidget(QWidget* parent)
    : BaseMenuWidget(parent)
    , d(std::make_unique<MicMenuWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("MicMenu"));
    d->container = new QWidget();
    d->behaviourSection = new QWidget();
    d->title = createMenuSectionTitle();
    d->defaultPreferencesCheckBox = new PreferencesCheckBox();
    d->pushToTalkItem = createCheckableDevicesMenuButton();
    d->lockItem = createCheckableDevicesMenuButton();
    d->voiceActivatedItem = createCheckableDevicesMenuButton();
    d->pushToTalkItem->setObjectName(QStringLiteral("MicMenu_PushToTalk"));
    d->lockItem->setObjectName(QStringLiteral("MicMenu_Lock"));
    d->voiceActivatedItem->setObjectName(QStringLiteral("MicMenu_VoiceActivated"));
    // The mode shown until setMicBehaviour() or a click changes it.
    d->pushToTalkItem->setChecked(true);
    d->voiceActivatedItem->setPaidInfoBadgeVisible(true);
    connect(d->voiceActivatedItem, &DevicesMenuButton::paidInfoBadgeMouseEntered, d.get(),
        &MicMenuWidgetPrivate::showPaidInfo);
    connect(d->voiceActivatedItem, &DevicesMenuButton::paidInfoBadgeMouseLeft, d.get(), [this] {
        if (d->paidInfoPopup)
            delete d->paidInfoPopup.data();
    });
    d->behaviourGroup = new diduda::ButtonGroup(d.get());
    d->behaviourGroup->setExclusive(true);
    // The ids are cast to RoomMicButtonMode on a click and from it in setMicBehaviour(), so they
    // must match the enum's values.
    d->behaviourGroup->addButton(d->pushToTalkItem, 0);
    d->behaviourGroup->addButton(d->lockItem, 1);
    d->behaviourGroup->addButton(d->voiceActivatedItem, 2);
    connect(d->behaviourGroup, &diduda::ButtonGroup::buttonClicked, this, [this](int id) {
        emit micBehaviourButtonClicked(static_cast<brevont::domain::RoomMicButtonMode>(id));
    });

    d->devicesArea = new DevicesAreaWidget();
    connect(d->devicesArea, &DevicesAreaWidget::buttonClicked, this, &MicMenuWidget::deviceSelected);
    d->audioSettingsButton = createDevicesMenuButton();
    d->audioSettingsButton->setObjectName(QStringLiteral("MicMenu_AudioSettings"));

    auto* section = new QVBoxLayout(d->behaviourSection);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(0);
    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 0, 12, 0)));
    titleRow->addWidget(d->title);
    section->addLayout(titleRow);
    section->addWidget(d->pushToTalkItem);
    section->addWidget(d->lockItem);
    section->addWidget(d->voiceActivatedItem);
    auto* switchRow = new QHBoxLayout();
    switchRow->setSpacing(0);
    switchRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 6, 12, 6)));
    switchRow->addWidget(d->defaultPreferencesCheckBox);
    section->addLayout(switchRow);
    section->addWidget(createMenuSeparator());

    auto* containerLayout = new QVBoxLayout(d->container);
    containerLayout->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 8, 0, 8)));
    containerLayout->setSpacing(0);
    containerLayout->addWidget(d->behaviourSection);
    containerLayout->addWidget(d->devicesArea);
    containerLayout->addWidget(d->audioSettingsButton);
    // Takes up spare height, so the rows stay together at the top.
    containerLayout->addStretch();
    menuLayout()->addWidget(d->container);
    // Needs the widgets above to exist, since applyTexts() tests only the notice for null.
    d->applyTexts();

    connect(d->defaultPreferencesCheckBox, &diduda::BaseButton::clicked, this,
        &MicMenuWidget::defaultPreferencesCheckBoxClicked);
    connect(
        d->audioSettingsButton, &diduda::BaseButton::clicked, this, [this] { emit audioSettingsClicked(); });
    d->applyVisibility();
}

MicMenuWidget::~MicMenuWidget() = default;

void MicMenuWidget::setDevices(const QVector<QPair<int, QString>>& devices)
{
    // A full rebuild, which also loses the check mark; call setSelectedDevice() afterwards to set
    // it again.
    d->devicesArea->clearDeviceButtons();
    for (const auto& [id, name] : devices)
        d->devicesArea->addDeviceButton(id, name);
    // Follows the loop so that the resize in applyVisibility() sees the new rows.
    d->noDevices = devices.isEmpty();
    d->applyVisibility();
}

void MicMenuWidget::setSelectedDevice(int id)
{
    // An id that isn't listed leaves the current mark alone.
    d->devicesArea->checkDeviceButton(id);
}

// The device entries and their selection are untouched, so switching modes needs no refill.
void MicMenuWidget::setMenuMode(MenuMode mode)
{
    d->menuMode = mode;
    d->applyVisibility();
}

void MicMenuWidget::setMicBehaviour(brevont::domain::RoomMicButtonMode mode)
{
    // A mode without an entry gives null and leaves the current choice.
    if (diduda::BaseButton* item = d->behaviourGroup->button(static_cast<int>(mode)))
        item->setChecked(true);
}

void MicMenuWidget::setDefaultPreferencesChecked(bool checked)
{
    // With a duration of zero the switch jumps to its state; the former duration comes back right
    // after, so later changes animate as before.
    const int duration = d->defaultPreferencesCheckBox->animationDuration();
    d->defaultPreferencesCheckBox->setAnimationDuration(0);
    d->defaultPreferencesCheckBox->setChecked(checked);
    d->defaultPreferencesCheckBox->setAnimationDuration(duration);
}

void MicMenuWidget::setVoiceActivatedEnabled(bool enabled)
{
    d->voiceActivatedItem->setEnabled(enabled);
}

QWidget* MicMenuWidget::behaviourSection() const
{
    return d->behaviourSection;
}

// Takes the enum's number; null for one that has no entry.
QWidget* MicMenuWidget::behaviourItem(int mode) const
{
    return d->behaviourGroup->button(mode);
}

QWidget* MicMenuWidget::defaultPreferencesCheckBox() const
{
    return d->defaultPreferencesCheckBox;
}

DevicesAreaWidget* MicMenuWidget::devicesArea() const
{
    return d->devicesArea;
}

QWidget* MicMenuWidget::audioSettingsButton() const
{
    return d->audioSettingsButton;
}

// Null until devices-only mode first meets an empty list.
NoDevicesFoundPlaceholder* MicMenuWidget::placeholder() const
{
    return d->placeholder;
}

// The popup exists only around a hover of the badge, so callers must expect null.
QWidget* MicMenuWidget::paidInfoPopupFrame() const
{
    return d->paidInfoPopup ? d->paidInfoPopup->frame() : nullptr;
}

QString MicMenuWidget::paidInfoText() const
{
    if (!d->paidInfoPopup)
        return QString();
    // The popup hands out its content as a plain widget, so the label is searched for among the
    // children.
    auto* label = d->paidInfoPopup->widget()->findChild<diduda::PlainText*>();
    return label ? label->text() : QString();
}

void MicMenuWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed; texts already set on widgets
    // don't change by themselves.
    if (event->type() == QEvent::LanguageChange)
        d->applyTexts();
    BaseMenuWidget::changeEvent(event);
}

} // namespace ui::rooms
