/*
 * Builds the scrolling page of sound and notification check boxes from one table of texts, object
 * names and signals. An enum indexes both that table and the array of created check boxes, so
 * construction, translation and signal wiring are loops over the same index. User clicks leave as
 * the page's own signals, while the setters only change what a box displays; storing values is
 * left to whoever connects to the signals. A language change sets the texts again from the same
 * table.
 */
#include "ui/settings/SoundsAndNotificationsPage.h"

#include "diduda/CheckBox.h"
#include "diduda/PlainText.h"
#include "diduda/ScrollArea.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsControls.h"
#include "ui/settings/SettingsPageKit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QPointer>
#include <QVBoxLayout>

namespace ui::settings {

namespace {

using SoundsPage = SoundsAndNotificationsPage;

// The page's switches in the order they appear.
enum SoundsSwitch {
    // The values index kSoundsSwitchRows and the switches array, and the layout adds sections as
    // first-to-last ranges. A new switch has to be placed inside its section here and at the same
    // position in the table.
    ComesOnlineNotification,
    SendImNotification,
    SendFileNotification,
    HighlightedWordNotification,
    ImSound,
    ReceiveImSound,
    ZulComesOnlineSound,
    ZulGoesOfflineSound,
    HighlightedWordSound,
    StopAllSounds,
    MuteMentions,
    // Not a switch but the size of both arrays; it must stay last.
    SoundsSwitchCount
};

struct SoundsSwitchRow
{
    // Untranslated source text, looked up in the Settings context by retranslate.
    const char* text;
    const char* objectName;
    // The page signal that a click on this row's check box is forwarded to.
    void (SoundsPage::*signal)(bool);
};

// Rows must follow the enum order, as nothing else ties a row to its switch. The array size is
// fixed by the enum, so a forgotten row would compile as null pointers at the end, and wiring or
// translating it would fail at run time.
const SoundsSwitchRow kSoundsSwitchRows[SoundsSwitchCount] = {
    { QT_TRANSLATE_NOOP("Settings", "Comes online"), "Settings_SoundNotification_OnlineCheckBox",
        &SoundsPage::showNotificationSliderForComesOnlineChanged },
    { QT_TRANSLATE_NOOP("Settings", "Sends me an IM"), "Settings_SoundNotification_SendImCheckBox",
        &SoundsPage::showNotificationSliderForSendImChanged },
    { QT_TRANSLATE_NOOP("Settings", "Sends me a file"), "Settings_SoundNotification_SendFileCheckBox",
        &SoundsPage::showNotificationSliderForSendFileChanged },
    { QT_TRANSLATE_NOOP("Settings", "One of my highlighted words is used"),
        "Settings_SoundNotification_HighlightedWordUsed",
        &SoundsPage::showNotificationSliderForHighlightedWordUsedChanged },
    { QT_TRANSLATE_NOOP("Settings", "Play IM sounds"), "Settings_SoundNotification_PlayImCheckBox",
        &SoundsPage::soundNotificationForImChanged },
    { QT_TRANSLATE_NOOP("Settings", "Play sound when I receive an IM message"),
        "Settings_SoundNotification_MessageCheckBox", &SoundsPage::soundNotificationForReceiveImChanged },
    { QT_TRANSLATE_NOOP("Settings", "Play sound when a zul comes online"),
        "Settings_SoundNotification_OnlineCheckBox", &SoundsPage::soundNotificationForZulComesOnlineChanged },
    { QT_TRANSLATE_NOOP("Settings", "Play sound when a zul goes offline"),
        "Settings_SoundNotification_OfflineCheckBox", &SoundsPage::soundNotificationForZulGoesOfflineChanged },
    { QT_TRANSLATE_NOOP("Settings", "Play sound when one of my highlighted words is used"),
        "Settings_SoundNotification_HighlightedWordCheckBox",
        &SoundsPage::soundNotificationForHighlightedWordChanged },
    { QT_TRANSLATE_NOOP("Settings", "Stop all sounds when in a chat room"),
        "Settings_SoundNotification_StopAllCheckBox", &SoundsPage::stopAllSoundsWhenInRoomChanged },
    { QT_TRANSLATE_NOOP("Settings", "Mute mention notifications"), nullptr,
        &SoundsPage::muteMentionNotificationsChanged },
};

} // namespace

class SoundsAndNotificationsPagePrivate : public QObject
{
public:
    void retranslate();

    SoundsAndNotificationsPage* q = nullptr;
    diduda::PlainText* title = nullptr;
    // Heads the rows about notification windows. The similarly named notificationsLabel heads the
    // mute row near the end of the page.
    diduda::PlainText* notificationLabel = nullptr;
    diduda::PlainText* soundLabel = nullptr;
    diduda::PlainText* notificationsLabel = nullptr;
    // Guarded, because the section is made outside the page and could be deleted by other code.
    QPointer<QWidget> liveNotificationsSection;
    diduda::CheckBox* switches[SoundsSwitchCount] = {};
};

// Sets the texts for both the first display and later language changes. It uses the labels and
// switches unchecked, so it may run only after the constructor has created them.
void SoundsAndNotificationsPagePrivate::retranslate()
{
    title->setText(QCoreApplication::translate("Settings", "SOUND & NOTIFICATIONS"));
    notificationLabel->setText(QCoreApplication::translate("Settings", "SHOW A NOTIFICATION WINDOW WHEN SOMEONE"));
    soundLabel->setText(QCoreApplication::translate("Settings", "SOUND"));
    notificationsLabel->setText(QCoreApplication::translate("Settings", "NOTIFICATIONS"));
    for (int i = 0; i < SoundsSwitchCount; ++i)
        switches[i]->setText(QCoreApplication::translate("Settings", kSoundsSwitchRows[i].text));
}

// Creates the labels and switches first, then lays them out, then fills in the texts and connects
// the clicks. The switches are placed by addRows, so one left out of the ranges there would exist
// without ever appearing in the layout.
SoundsAndNotificationsPage::SoundsAndNotificationsPage(QWidget* liveNotificationsSection)
    : d(std::make_unique<SoundsAndNotificationsPagePrivate>())
{
    d->q = this;
    d->liveNotificationsSection = liveNotificationsSection;
    d->title = createPageTitle();
    d->notificationLabel = createSectionLabel();
    d->soundLabel = createSectionLabel();
    d->notificationsLabel = createSectionLabel();
    for (int i = 0; i < SoundsSwitchCount; ++i) {
        d->switches[i] = createSettingsCheckBox();
        // The mute row has no object name, so its entry is null and the check box keeps the
        // default.
        if (kSoundsSwitchRows[i].objectName)
            d->switches[i]->setObjectName(QString::fromLatin1(kSoundsSwitchRows[i].objectName));
    }
    // The user cannot click this one, so its signal does not fire from here. Its setter still
    // works and shows the stored value.
    d->switches[SendFileNotification]->setEnabled(false);

    auto* body = new QWidget();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Rows of one section: each after a gap, with a light line below.
    const auto addRows = [this, layout](int first, int last) {
        // Both ends are included. For two rows the result is row, 24, line, 24, row, 24, line: the
        // gap above is skipped for the first row because the section label already left its own
        // spacing. The numbers are scaled for the display.
        for (int i = first; i <= last; ++i) {
            if (i != first)
                layout->addSpacing(helpers::dpiScaledY(24));
            layout->addWidget(d->switches[i]);
            layout->addSpacing(helpers::dpiScaledY(24));
            layout->addWidget(createLightSeparatorLine());
        }
    };
    layout->addWidget(d->title);
    layout->addSpacing(helpers::dpiScaledY(32));
    layout->addWidget(d->notificationLabel);
    layout->addSpacing(helpers::dpiScaledY(32));
    addRows(ComesOnlineNotification, HighlightedWordNotification);
    layout->addSpacing(helpers::dpiScaledY(48));
    layout->addWidget(d->soundLabel);
    layout->addSpacing(helpers::dpiScaledY(32));
    addRows(ImSound, StopAllSounds);
    layout->addSpacing(helpers::dpiScaledY(32));
    layout->addWidget(d->notificationsLabel);
    layout->addSpacing(helpers::dpiScaledY(32));
    // A section of a single row: first and last are the same, so the loop runs once.
    addRows(MuteMentions, MuteMentions);
    layout->addSpacing(helpers::dpiScaledY(32));
    // Adding the section to the layout makes it a child of the page's widgets, so it is deleted
    // along with them.
    if (liveNotificationsSection)
        layout->addWidget(liveNotificationsSection);
    // Takes up the spare height, keeping the rows at the top when the page is taller than its
    // content.
    layout->addStretch();
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    // The body goes inside a scroll area and only that area sits in the page's own layout, so a
    // small window scrolls the rows instead of squeezing them.
    pageLayout->addWidget(createPageScrollArea(body));

    d->retranslate();
    // Signal-to-signal connections: the button's checked state passes straight on as the page
    // signal's argument. Listening to clicks, not to state changes, keeps values set by code from
    // being reported as user choices.
    for (int i = 0; i < SoundsSwitchCount; ++i)
        connect(d->switches[i], &diduda::BaseButton::clicked, this, kSoundsSwitchRows[i].signal);
}

SoundsAndNotificationsPage::~SoundsAndNotificationsPage() = default;

// Like the setters that follow, only shows a value, with no store and no page signal. This lets a
// controller load stored values without writing them straight back.
void SoundsAndNotificationsPage::setShowNotificationSliderForComesOnline(bool enabled)
{
    setCheckedAtOnce(d->switches[ComesOnlineNotification], enabled);
}

void SoundsAndNotificationsPage::setShowNotificationSliderForSendIm(bool enabled)
{
    setCheckedAtOnce(d->switches[SendImNotification], enabled);
}

// The way to change this box from code, as it is disabled for the user.
void SoundsAndNotificationsPage::setShowNotificationSliderForSendFile(bool enabled)
{
    setCheckedAtOnce(d->switches[SendFileNotification], enabled);
}

void SoundsAndNotificationsPage::setShowNotificationSliderForHighlightedWordUsed(bool enabled)
{
    setCheckedAtOnce(d->switches[HighlightedWordNotification], enabled);
}

void SoundsAndNotificationsPage::setSoundNotificationForIm(bool enabled)
{
    setCheckedAtOnce(d->switches[ImSound], enabled);
}

void SoundsAndNotificationsPage::setSoundNotificationForReceiveIm(bool enabled)
{
    setCheckedAtOnce(d->switches[ReceiveImSound], enabled);
}

void SoundsAndNotificationsPage::setSoundNotificationForZulComesOnline(bool enabled)
{
    setCheckedAtOnce(d->switches[ZulComesOnlineSound], enabled);
}

void SoundsAndNotificationsPage::setSoundNotificationForZulGoesOffline(bool enabled)
{
    setCheckedAtOnce(d->switches[ZulGoesOfflineSound], enabled);
}

void SoundsAndNotificationsPage::setSoundNotificationForHighlightedWord(bool enabled)
{
    setCheckedAtOnce(d->switches[HighlightedWordSound], enabled);
}

void SoundsAndNotificationsPage::setStopAllSoundsWhenInRoom(bool enabled)
{
    setCheckedAtOnce(d->switches[StopAllSounds], enabled);
}

void SoundsAndNotificationsPage::setMuteMentionNotifications(bool enabled)
{
    setCheckedAtOnce(d->switches[MuteMentions], enabled);
}

// Qt delivers LanguageChange to widgets when a translator is installed or removed. The texts are
// refreshed first, and the event then goes on to the base class like the others.
void SoundsAndNotificationsPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::settings
