// The live notifications section of the sound and notification settings against the simulated
// service: alice's followed contacts as rows, and each click sending one request.

#include "EndToEndFixture.h"

#include "core/Core.h"
#include "core/live/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "data/gateway/BvlibGateway.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/ScrollArea.h"
#include "sim/core/Recorder.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "tests/support/Shots.h"
#include "ui/settings/LiveNotifications.h"
#include "ui/settings/SoundsAndNotificationsPageController.h"

#include "ClientRequests.pb.h"
#include "tests/support/WorldIds.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

// Fixture that builds the own user, the contacts and the live manager over the simulated service
// and publishes the manager through the core. The settings widget and its controller start empty;
// a test makes them after sign-in.
class LiveNotificationsSettingsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so it is checked
        // here before gateway_ and settings_ are used.
        if (HasFatalFailure())
            return;
        myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        zuls_ = std::make_unique<core::managers::ZulManager>(gateway_, nullptr);
        live_ = std::make_shared<core::live::Manager>(myInfo_.get(), state_.get(), zuls_.get(), gateway_);
        core::Core::init();
        core::Core::Services services;
        services.liveManager = live_;
        // Derived fixtures add their services before the single publish below, so the core
        // receives them together with the live manager.
        addServices(services);
        core::Core::instance()->publish(services);
    }

    virtual void addServices(core::Core::Services&) { }

    void TearDown() override
    {
        // The order runs against the set-up: the widget goes before its controller, and both
        // before the core. live_ was given raw pointers to myInfo_ and zuls_, so it is released
        // ahead of them.
        quitAsTheProgramDoes();
        section_.reset();
        controller_.reset();
        core::Core::destroy();
        live_.reset();
        zuls_.reset();
        myInfo_.reset();
        EndToEndClient::TearDown();
    }

    // Summaries of the recorded requests of one type, oldest first, so value(1) is the second one
    // sent. The list is built anew on each call, which lets the waits below poll it.
    QStringList summaries(int type)
    {
        QStringList out;
        for (const auto& r : sim().recorder().requests())
            if (r.type == type)
                out << r.summary;
        return out;
    }

    // Clicks at `at` in the widget's own coordinates. QPoint(0, 0) counts as null in Qt, so it
    // means the centre and not the top left corner.
    static void click(QWidget* w, QPoint at = {})
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
    }

    std::unique_ptr<core::MyUserInfo> myInfo_;
    std::unique_ptr<core::managers::ZulManager> zuls_;
    std::shared_ptr<core::live::Manager> live_;
    std::unique_ptr<ui::settings::live::NotificationWidgetController> controller_;
    std::unique_ptr<ui::settings::live::NotificationWidget> section_;
};

TEST_F(LiveNotificationsSettingsEndToEnd, EachClickSendsOneRequest)
{
    signInAsAlice();
    ASSERT_FALSE(HasFatalFailure());
    // The followees must have arrived before the widget is made, since the rows are counted right
    // after it is shown, without a wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return live_->followees().size() == 3; }, kWaitMs));
    controller_ = std::make_unique<ui::settings::live::NotificationWidgetController>();
    // section_ takes over the widget the controller returns, so the tear-down deletes it while the
    // controller still exists.
    section_.reset(controller_->widget());
    section_->resize(800, 700);
    section_->show();
    using Row = ui::settings::live::NotificationListItem;
    ASSERT_EQ(section_->findChildren<Row*>().size(), 3);

    auto* master = section_->findChild<diduda::CheckBox*>(QStringLiteral("Settings_VideoAudio_LiveNotifyAboutAll"));
    // The starting state decides how many master requests the test expects at its end. Starting
    // on, the last click sends the first request; starting off, the click here sends one and the
    // last click a second.
    const bool receiving = live_->receiveNotificationsSwitch();
    if (!receiving) {
        click(master);
        ASSERT_TRUE(sim().recorder().waitForRequest(Cli_UpdateMasterLiveNotificationsSwitch, kWaitMs));
        EXPECT_EQ(summaries(Cli_UpdateMasterLiveNotificationsSwitch).size(), 1);
    }
    // The first row is just a starting value that keeps the pointer set; the loop replaces it with
    // the row whose check box reads "bob".
    Row* bob = section_->findChild<Row*>();
    for (Row* row : section_->findChildren<Row*>())
        if (row->findChild<diduda::CheckBox*>()->text() == QStringLiteral("bob"))
            bob = row;
    ASSERT_TRUE(bob->isEnabled());
    // Read before the click, because the request carries the opposite state: a row checked before
    // must send "enabled 0", an unchecked one "enabled 1".
    const bool bobBefore = bob->isChecked();
    click(bob, QPoint(200, bob->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return summaries(Cli_UpdateLiveNotification).size() == 1; }, kWaitMs));
    // value(0) yields an empty string when nothing was recorded, so the comparison fails without
    // reading past the list.
    EXPECT_EQ(summaries(Cli_UpdateLiveNotification).value(0),
        QStringLiteral("target %1 enabled %2").arg(world::bob).arg(bobBefore ? 0 : 1));

    auto* all = section_->findChild<diduda::FlatButton*>(QStringLiteral("Settings_VideoAudio_LiveSelectDeselectAll"));
    ASSERT_TRUE(all->isVisible());
    click(all);
    // One request stands for the whole list: the count goes from 1 to 2, where a request for each
    // of the three rows could have taken it to 4. Its target is -1 instead of a user's id.
    EXPECT_TRUE(QTest::qWaitFor([&] { return summaries(Cli_UpdateLiveNotification).size() == 2; }, kWaitMs))
        << summaries(Cli_UpdateLiveNotification).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(summaries(Cli_UpdateLiveNotification).value(1).startsWith(QStringLiteral("target -1")))
        << summaries(Cli_UpdateLiveNotification).join(QLatin1Char('|')).toStdString();
    for (Row* row : section_->findChildren<Row*>())
        EXPECT_FALSE(row->isChecked());

    // Master switch off: one request, and the rows are off with it.
    click(master);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return summaries(Cli_UpdateMasterLiveNotificationsSwitch).size() == (receiving ? 1 : 2); }, kWaitMs));
    // The rows follow the service's answer, which may come after the request is recorded; the list
    // may have been made anew meanwhile, so bob's row is looked up again.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // While the list has no row for bob the lambda returns false, so a list being rebuilt
            // keeps the wait going and is not taken for a disabled row.
            for (Row* row : section_->findChildren<Row*>())
                if (row->findChild<diduda::CheckBox*>()->text() == QStringLiteral("bob"))
                    return !row->isEnabled();
            return false;
        },
        kWaitMs));
    // Checked after bob's row is disabled, so the master switch has taken effect on the rows by
    // then. The two requests are bob's own and the one for the whole list.
    EXPECT_EQ(summaries(Cli_UpdateLiveNotification).size(), 2) << "no row sent anything more";
}

// The whole sounds page as the settings window builds it: its controller over a real store, the
// live section listing the followed members the service sends.
class SoundsSettingsShots : public LiveNotificationsSettingsEndToEnd
{
protected:
    // Runs inside the base set-up, just before the services are published, so the store has to be
    // complete when this returns.
    void addServices(core::Core::Services& services) override
    {
        const QString path = brevont::data::SettingsGatewayQt().fileName();
        // Removes the settings file an earlier run may have left, so the page starts from
        // defaults. The temporary gateway that named the path is already destroyed, and a missing
        // file does no harm.
        QFile::remove(path);
        store_ = std::make_unique<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>());
        store_->setCurrentUserId(world::alice);
        store_->setPlaySoundZulGoesOffline(false);
        // The services get a plain pointer and store_ stays the owner, so the store has to outlive
        // the core.
        services.applicationSettingsRepository = store_.get();
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        LiveNotificationsSettingsEndToEnd::TearDown();
        // Released last, after the base tear-down has destroyed the core that was given the
        // pointer.
        store_.reset();
    }

    std::unique_ptr<brevont::data::SettingsRepositoryImpl> store_;
};

TEST_F(SoundsSettingsShots, PageWithAlicesFollowedMembers)
{
    testsupport::registerBundledFonts();
    signInAsAlice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return live_->followees().size() == 3; }, kWaitMs));
    // A local controller, so it is destroyed when the test body ends, before the tear-down takes
    // the core and the managers away.
    ui::settings::SoundsAndNotificationsPageController controller;
    controller.reload();
    QWidget* page = controller.page();
    page->resize(876, 800);
    page->show();
    using Row = ui::settings::live::NotificationListItem;
    QTRY_COMPARE(page->findChildren<Row*>().size(), 3);
    QStringList names;
    for (Row* row : page->findChildren<Row*>())
        names << row->findChild<diduda::CheckBox*>()->text();
    QStringList followed;
    for (const core::live::Followee& f : live_->followees())
        followed << f.nickname;
    // Both lists are sorted because the test compares who is listed, not in which order the rows
    // stand.
    names.sort();
    followed.sort();
    EXPECT_EQ(names, followed);
    QApplication::processEvents();
    auto* area = page->findChild<diduda::ScrollArea*>();
    QWidget* content = area ? area->widget() : page;
    // The content is given its full preferred height, so the picture covers the rows below the 800
    // pixel page as well. Without a scroll area the page itself is used.
    content->resize(content->width(), content->sizeHint().height());
    EXPECT_FALSE(testsupport::saveShot(content, QStringLiteral("settings-sounds-followed")).isEmpty());

    // Notified about all: the rows take their own switches and the select button shows.
    auto* master = page->findChild<diduda::CheckBox*>(QStringLiteral("Settings_VideoAudio_LiveNotifyAboutAll"));
    ASSERT_NE(master, nullptr);
    // The shot shows where the switches end, not a frame of their slide.
    for (diduda::CheckBox* box : page->findChildren<diduda::CheckBox*>())
        box->setAnimationDuration(0);
    // A click flips the switch, so it is made just where notifications are off; otherwise it would
    // turn them off and the rows would not become enabled.
    if (!live_->receiveNotificationsSwitch())
        click(master);
    QTRY_VERIFY(live_->receiveNotificationsSwitch());
    for (Row* row : page->findChildren<Row*>())
        QTRY_VERIFY(row->isEnabled());
    auto* all = page->findChild<diduda::FlatButton*>(QStringLiteral("Settings_VideoAudio_LiveSelectDeselectAll"));
    QTRY_VERIFY(all->isVisible());
    // Measured again, since the select button now shows and the preferred height may differ from
    // that of the first picture.
    content->resize(content->width(), content->sizeHint().height());
    QApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(content, QStringLiteral("settings-sounds-followed-notified")).isEmpty());
}

} // namespace
