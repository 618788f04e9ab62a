/*
 * Tests the sounds and notifications page at three levels: the bare page, the dialog that asks how
 * long to mute mentions, and the controller that ties both to the settings store and the server
 * gateway. One table of switches, each with its label, signal and setter, drives the page tests
 * and the first controller test. Clicks must report or store a value, while setters must only
 * display one. The dialog's answer comes through the event loop, so tests wait for it instead of
 * reading it straight after the click.
 */
#include "tests/ui/settings/SettingsFixture.h"

#include "support/RecordingServerGateway.h"

#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"
#include "ui/settings/MuteMentionNotifications.h"
#include "ui/settings/SoundsAndNotificationsPage.h"
#include "ui/settings/SoundsAndNotificationsPageController.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <vector>

namespace {

using ui::settings::MuteMentionNotifications;
using ui::settings::SoundsAndNotificationsPage;

// Compares the whole label, so "Comes online" does not match "Play sound when a zul comes online".
// Returns the first match, or null when no switch has that text.
diduda::CheckBox* soundsSwitch(QWidget* page, const QString& text)
{
    for (auto* box : page->findChildren<diduda::CheckBox*>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

// The centre is in the widget's own coordinates, so the widget must have its final size before the
// click.
void clickSoundsCentre(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Ties a switch's visible label to its signal and setter, so that one loop can test them all.
struct SoundsSwitchCase
{
    const char* text;
    // Kept as a SIGNAL string because the signals are different members, and QSignalSpy accepts
    // the text form for any of them.
    const char* signal;
    void (SoundsAndNotificationsPage::*set)(bool);
};

// The labels must equal those on the page letter for letter, or the lookup returns null. "Sends me
// a file" is left out: it is disabled and cannot report a click, so it has a test of its own.
const SoundsSwitchCase kSoundsSwitchCases[] = {
    { "Comes online", SIGNAL(showNotificationSliderForComesOnlineChanged(bool)),
        &SoundsAndNotificationsPage::setShowNotificationSliderForComesOnline },
    { "Sends me an IM", SIGNAL(showNotificationSliderForSendImChanged(bool)),
        &SoundsAndNotificationsPage::setShowNotificationSliderForSendIm },
    { "One of my highlighted words is used",
        SIGNAL(showNotificationSliderForHighlightedWordUsedChanged(bool)),
        &SoundsAndNotificationsPage::setShowNotificationSliderForHighlightedWordUsed },
    { "Play IM sounds", SIGNAL(soundNotificationForImChanged(bool)),
        &SoundsAndNotificationsPage::setSoundNotificationForIm },
    { "Play sound when I receive an IM message", SIGNAL(soundNotificationForReceiveImChanged(bool)),
        &SoundsAndNotificationsPage::setSoundNotificationForReceiveIm },
    { "Play sound when a zul comes online", SIGNAL(soundNotificationForZulComesOnlineChanged(bool)),
        &SoundsAndNotificationsPage::setSoundNotificationForZulComesOnline },
    { "Play sound when a zul goes offline", SIGNAL(soundNotificationForZulGoesOfflineChanged(bool)),
        &SoundsAndNotificationsPage::setSoundNotificationForZulGoesOffline },
    { "Play sound when one of my highlighted words is used",
        SIGNAL(soundNotificationForHighlightedWordChanged(bool)),
        &SoundsAndNotificationsPage::setSoundNotificationForHighlightedWord },
    { "Stop all sounds when in a chat room", SIGNAL(stopAllSoundsWhenInRoomChanged(bool)),
        &SoundsAndNotificationsPage::setStopAllSoundsWhenInRoom },
    { "Mute mention notifications", SIGNAL(muteMentionNotificationsChanged(bool)),
        &SoundsAndNotificationsPage::setMuteMentionNotifications },
};

class SoundsAndNotificationsPageTest : public ::testing::Test
{
protected:
    SoundsAndNotificationsPageTest()
    {
        // Sized and shown first, so that the switches are laid out when the tests click them.
        page.resize(876, 1600);
        page.show();
    }

    SoundsAndNotificationsPage page { nullptr };
};

TEST_F(SoundsAndNotificationsPageTest, ClicksAreReportedWithTheirState)
{
    for (const SoundsSwitchCase& c : kSoundsSwitchCases) {
        diduda::CheckBox* box = soundsSwitch(&page, QString::fromLatin1(c.text));
        ASSERT_NE(box, nullptr) << c.text;
        QSignalSpy spy(&page, c.signal);
        // Every switch starts off, so the first click must report true and the second false, which
        // also leaves it as it was found.
        for (bool expected : { true, false }) {
            clickSoundsCentre(box);
            ASSERT_EQ(spy.count(), 1) << c.text;
            // takeFirst removes the signal, so the count of 1 holds again for the second click.
            EXPECT_EQ(spy.takeFirst().at(0).toBool(), expected) << c.text;
            EXPECT_EQ(box->isChecked(), expected) << c.text;
        }
    }
}

TEST_F(SoundsAndNotificationsPageTest, SettersShowValuesSilently)
{
    for (const SoundsSwitchCase& c : kSoundsSwitchCases) {
        diduda::CheckBox* box = soundsSwitch(&page, QString::fromLatin1(c.text));
        QSignalSpy spy(&page, c.signal);
        // The sequence covers a value that is already set, a change, a repeat of true and the
        // change back; none of the four may emit.
        for (bool value : { false, true, true, false }) {
            (page.*c.set)(value);
            EXPECT_EQ(box->isChecked(), value) << c.text;
        }
        EXPECT_EQ(spy.count(), 0) << c.text;
    }
}

TEST_F(SoundsAndNotificationsPageTest, SendingFilesStaysDisabled)
{
    diduda::CheckBox* box = soundsSwitch(&page, QStringLiteral("Sends me a file"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEnabled());
    QSignalSpy spy(&page, &SoundsAndNotificationsPage::showNotificationSliderForSendFileChanged);
    // The click goes to a disabled box and must change nothing, while the setter below still can:
    // the stored value is displayed although the user can't edit it.
    clickSoundsCentre(box);
    EXPECT_EQ(spy.count(), 0);
    page.setShowNotificationSliderForSendFile(true);
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());

    // Two switches share this object name, so a search by name alone returns the one that comes
    // first among the children. The order is therefore part of what is checked.
    const auto online
        = page.findChildren<diduda::CheckBox*>(QStringLiteral("Settings_SoundNotification_OnlineCheckBox"));
    ASSERT_EQ(online.size(), 2);
    EXPECT_EQ(online.at(0)->text(), QStringLiteral("Comes online")) << "the notification switch first";
}

TEST_F(SoundsAndNotificationsPageTest, TheSectionComesLast)
{
    // Given to the page, which becomes its ancestor and so destroys it; deleting it here as well
    // would free it twice.
    auto* section = new QWidget();
    SoundsAndNotificationsPage withSection(section);
    withSection.resize(876, 1600);
    withSection.show();
    EXPECT_TRUE(withSection.isAncestorOf(section));
    QWidget* mute = soundsSwitch(&withSection, QStringLiteral("Mute mention notifications"));
    // The two widgets may have different parents, so both positions are mapped to the page before
    // their heights are compared.
    EXPECT_GT(section->mapTo(&withSection, QPoint()).y(), mute->mapTo(&withSection, QPoint()).y());
}

// The dialog over a host window, and its one answer.
class MuteDialogTest : public ::testing::Test
{
protected:
    // Leaves each test with a visible dialog over the host and with both of its outputs, the
    // signal and the answer, being recorded.
    MuteDialogTest()
    {
        host.resize(1000, 700);
        host.show();
        dialog = new MuteMentionNotifications();
        // Made here and not as a plain member, because a spy needs the dialog to exist first.
        accepted = std::make_unique<QSignalSpy>(dialog.data(), &MuteMentionNotifications::accepted);
        // A reply without a value is stored as false, like a refusal. An answer that has not come
        // yet stays an empty optional, so the tests can tell "no" from "nothing so far".
        dialog->showOver(&host)->subscribe(&context,
            [this](duzi::base::Reply<bool>* reply) { answer = reply->hasValue() && reply->value(); });
        // The dialog need not be visible as soon as showOver returns.
        QTRY_VERIFY(dialog->isVisible());
    }
    // A dialog that was answered may have deleted itself, which leaves the pointer null and this
    // delete without effect. One left open goes here, before the host under it.
    ~MuteDialogTest() override { delete dialog.data(); }

    // Finds a duration by its full label, or returns null.
    diduda::RadioButton* radio(const QString& text) const
    {
        for (auto* r : dialog->findChildren<diduda::RadioButton*>()) {
            if (r->text() == text)
                return r;
        }
        return nullptr;
    }
    // Found by its label, since the dialog may hold other buttons of the same type.
    diduda::FlatButton* muteButton() const
    {
        for (auto* b : dialog->findChildren<diduda::FlatButton*>()) {
            if (b->text() == QStringLiteral("Mute notifications"))
                return b;
        }
        return nullptr;
    }

    QWidget host;
    QObject context;
    // Guarded, because the dialog destroys itself after its answer and the tests wait for just
    // that.
    QPointer<MuteMentionNotifications> dialog;
    std::unique_ptr<QSignalSpy> accepted;
    std::optional<bool> answer;
};

TEST_F(MuteDialogTest, MuteAtOnceMeansUntilChanged)
{
    ASSERT_NE(muteButton(), nullptr);
    // The preselected duration, which is why a click on the button alone gives -1 below.
    EXPECT_TRUE(radio(QStringLiteral("Mute until I change it"))->isChecked());
    clickSoundsCentre(muteButton());
    ASSERT_EQ(accepted->count(), 1);
    // -1 stands for no end; the other durations are given in minutes.
    EXPECT_EQ(accepted->at(0).at(0).toInt(), -1);
    // The signal is already there after the click, but the answer arrives later through the event
    // loop.
    QTRY_VERIFY(answer.has_value());
    EXPECT_TRUE(*answer);
    QTRY_VERIFY(dialog.isNull());
}

TEST_F(MuteDialogTest, TheChosenDurationIsReportedOnce)
{
    clickSoundsCentre(radio(QStringLiteral("Mute for 2 hours")));
    clickSoundsCentre(muteButton());
    QTRY_VERIFY(answer.has_value());
    EXPECT_TRUE(*answer);
    ASSERT_EQ(accepted->count(), 1);
    // Two hours are reported as 2 * 60 = 120 minutes.
    EXPECT_EQ(accepted->at(0).at(0).toInt(), 120);
}

TEST_F(MuteDialogTest, ReturnDoesNothingAndTheCloseButtonRejects)
{
    QTest::keyClick(dialog.data(), Qt::Key_Return);
    // Gives an answer that might be on its way the chance to arrive, so that finding none means
    // something.
    QApplication::processEvents();
    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(dialog.isNull());
    auto* close = dialog->findChild<diduda::IconedButton*>();
    ASSERT_NE(close, nullptr);
    // QRect::right() is x + width - 1, so the 1 is added to get the true edge. The button then
    // sits 20 pixels from the right side and, as the next check says, 20 from the top.
    EXPECT_EQ(close->geometry().right() + 1, dialog->width() - 20);
    EXPECT_EQ(close->y(), 20);
    clickSoundsCentre(close);
    QTRY_VERIFY(answer.has_value());
    EXPECT_FALSE(*answer);
    // A refusal shows only in the answer; the accepted signal with its duration stays out.
    EXPECT_EQ(accepted->count(), 0);
}

TEST_F(MuteDialogTest, AClickBesideTheCardRejects)
{
    ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(&host);
    ASSERT_NE(layer, nullptr);
    // The point lies near the layer's top left corner, away from the card, so the layer gets the
    // click and not the dialog.
    QTest::mouseClick(layer->presenter(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_EQ(accepted->count(), 0);
}

TEST_F(MuteDialogTest, RetranslationLeavesTheDurations)
{
    // Sent directly to the dialog, which makes it set its texts again without a translator being
    // installed.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(dialog.data(), &change);
    EXPECT_NE(muteButton(), nullptr);
    // Still four, so the durations were neither lost nor added a second time.
    EXPECT_EQ(dialog->findChildren<diduda::RadioButton*>().size(), 4);
    EXPECT_EQ(dialog->width(), 403);
}

// Checks the conversion from the dialog's minutes to the number sent, which is in minutes or in
// hours as the flag says.
TEST(MentionMuteLevel, MinutesOrHoursAsTheServerCounts)
{
    struct Case
    {
        int minutes;
        bool hours;
        unsigned int sent;
    };
    // The value becomes unsigned before it is divided. -1 turns into 4294967295, and in hours that
    // is 4294967295 / 60 = 71582788 with the remainder dropped; a signed division would give 0,
    // the value for no mute. Ordinary values divide evenly: 120 minutes are 2 hours and 1440 are
    // 24.
    const Case cases[] = {
        { 60, false, 60u },
        { 1440, false, 1440u },
        { -1, false, 4294967295u },
        { 60, true, 1u },
        { 120, true, 2u },
        { 1440, true, 24u },
        { -1, true, 71582788u },
        { 0, true, 0u },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::settings::mentionMuteLevelToSend(c.minutes, c.hours), c.sent)
            << c.minutes << " " << c.hours;
}

class SoundsAndNotificationsPageControllerTest : public ::testing::Test
{
protected:
    // Built before the controller in each test body and destroyed after it.
    settingsuitest::RealSettingsStore settings;
};

TEST_F(SoundsAndNotificationsPageControllerTest, ReloadShowsTheStoreAndClicksAreStored)
{
    ui::settings::SoundsAndNotificationsPageController controller;
    QWidget* page = controller.page();
    ASSERT_NE(page, nullptr);
    page->resize(876, 1600);
    page->show();
    controller.reload();
    for (const SoundsSwitchCase& c : kSoundsSwitchCases) {
        // With a fresh store every switch in the table is on but these two. The label is wrapped
        // in a QByteArray so that its characters are compared and not the addresses of two
        // literals.
        const bool expected = QByteArray(c.text) != "Stop all sounds when in a chat room"
            && QByteArray(c.text) != "Mute mention notifications";
        EXPECT_EQ(soundsSwitch(page, QString::fromLatin1(c.text))->isChecked(), expected) << c.text;
    }
    EXPECT_TRUE(soundsSwitch(page, QStringLiteral("Sends me a file"))->isChecked());

    struct Stored
    {
        const char* text;
        bool (brevont::domain::SettingsRepository::*get)() const;
    };
    // The mute switch is missing here because a click on it opens the dialog instead of flipping a
    // stored value.
    const Stored stored[] = {
        { "Comes online", &brevont::domain::SettingsRepository::notificationZulComesOnline },
        { "Sends me an IM", &brevont::domain::SettingsRepository::notificationSendIm },
        { "One of my highlighted words is used",
            &brevont::domain::SettingsRepository::notificationHighlightedWordUsed },
        { "Play IM sounds", &brevont::domain::SettingsRepository::playSoundIm },
        { "Play sound when I receive an IM message",
            &brevont::domain::SettingsRepository::playSoundReceiveIm },
        { "Play sound when a zul comes online",
            &brevont::domain::SettingsRepository::playSoundZulComesOnline },
        { "Play sound when a zul goes offline",
            &brevont::domain::SettingsRepository::playSoundZulGoesOffline },
        { "Play sound when one of my highlighted words is used",
            &brevont::domain::SettingsRepository::playSoundHighlightedWord },
        { "Stop all sounds when in a chat room",
            &brevont::domain::SettingsRepository::stopAllSoundsWhenInChatRoom },
    };
    for (const Stored& s : stored) {
        // Read just before the click, so the check holds whatever the default is: the click must
        // store the opposite.
        const bool before = (settings.store.get()->*s.get)();
        clickSoundsCentre(soundsSwitch(page, QString::fromLatin1(s.text)));
        EXPECT_EQ((settings.store.get()->*s.get)(), !before) << s.text;
    }
    // A second controller with a page of its own has only the store to read from, so matching
    // switches prove that the clicks got that far.
    ui::settings::SoundsAndNotificationsPageController again;
    again.reload();
    for (const Stored& s : stored) {
        EXPECT_EQ(soundsSwitch(again.page(), QString::fromLatin1(s.text))->isChecked(),
            (settings.store.get()->*s.get)())
            << s.text;
    }
}

TEST_F(SoundsAndNotificationsPageControllerTest, ADismissedMuteDialogTurnsTheSwitchBackOff)
{
    ui::settings::SoundsAndNotificationsPageController controller;
    QWidget* page = controller.page();
    page->resize(1000, 800);
    page->show();
    controller.reload();
    diduda::CheckBox* mute = soundsSwitch(page, QStringLiteral("Mute mention notifications"));
    clickSoundsCentre(mute);
    EXPECT_TRUE(mute->isChecked()) << "on while the dialog asks";
    // Finished dialogs are passed over, since they can stay in the list until they are deleted.
    // The search runs anew each time the wait below polls it.
    const auto shownDialog = []() -> MuteMentionNotifications* {
        for (auto* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
            auto* m = qobject_cast<MuteMentionNotifications*>(w);
            if (m && !m->isFinished())
                return m;
        }
        return nullptr;
    };
    QTRY_VERIFY(shownDialog() != nullptr);
    QPointer<MuteMentionNotifications> dialog = shownDialog();
    dialog->reject();
    // The refusal reaches the switch through the event loop, so the switch is still on right after
    // reject.
    QTRY_VERIFY(!mute->isChecked());
    QTRY_VERIFY(dialog.isNull());
}

// The mention mute lives on the chat server: what the page's answers send it.
class MuteRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    // Keeps the order of the sends, so a repeated or an extra one shows up in the comparison.
    std::vector<uint> levelsSent;
    void setMentionsGlobalNotificationsMute(uint level) override { levelsSent.push_back(level); }
};

TEST_F(SoundsAndNotificationsPageControllerTest, TheChosenMuteIsSentAndTurningItOffSendsNone)
{
    auto gateway = std::make_shared<MuteRecordingGateway>();
    // In place before the controller exists, so that whatever the page sends goes to the recorder.
    settings.store->setServerGateway(gateway);
    ui::settings::SoundsAndNotificationsPageController controller;
    QWidget* page = controller.page();
    page->resize(1000, 800);
    page->show();
    controller.reload();
    diduda::CheckBox* mute = soundsSwitch(page, QStringLiteral("Mute mention notifications"));
    clickSoundsCentre(mute);
    MuteMentionNotifications* dialog = nullptr;
    // The lambda is called on each poll and its result kept for the clicks below. It also asks for
    // visibility, because a dialog can be listed before it is on screen.
    QTRY_VERIFY((dialog = []() -> MuteMentionNotifications* {
        for (auto* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
            auto* m = qobject_cast<MuteMentionNotifications*>(w);
            if (m && !m->isFinished() && m->isVisible())
                return m;
        }
        return nullptr;
    }()) != nullptr);
    for (auto* r : dialog->findChildren<diduda::RadioButton*>()) {
        if (r->text() == QStringLiteral("Mute for 2 hours"))
            clickSoundsCentre(r);
    }
    for (auto* b : dialog->findChildren<diduda::FlatButton*>()) {
        if (b->text() == QStringLiteral("Mute notifications"))
            clickSoundsCentre(b);
    }
    // The duration goes out in minutes here: 120, not 2.
    QTRY_COMPARE(gateway->levelsSent, (std::vector<uint> { 120 }));
    EXPECT_TRUE(mute->isChecked());

    clickSoundsCentre(mute);
    EXPECT_FALSE(mute->isChecked());
    // The list still holds the first send. Turning the switch off adds a 0 and asks nothing.
    QTRY_COMPARE(gateway->levelsSent, (std::vector<uint> { 120, 0 }));
}

TEST_F(SoundsAndNotificationsPageControllerTest, ThePageGoesWithItsControllerAndMayGoFirst)
{
    QPointer<QWidget> page;
    {
        // The inner scope ends the controller's life, and the guarded pointer outside then tells
        // whether the page went too.
        ui::settings::SoundsAndNotificationsPageController controller;
        page = controller.page();
        controller.reload(); // the mute answer may come after the page is gone
    }
    EXPECT_TRUE(page.isNull());
    // Runs what is still queued for the destroyed page or controller, which must do no harm.
    QApplication::processEvents();
    ui::settings::SoundsAndNotificationsPageController controller;
    delete controller.page();
    EXPECT_EQ(controller.page(), nullptr);
    // With its page deleted the controller reports null, and a reload must get through without
    // touching one.
    controller.reload();
}

} // namespace
