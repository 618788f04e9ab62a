// The mention-notification mute of the sounds and notifications settings, end to end: the page
// asks the service for the mute on opening and sends the duration the dialog gives.

#include "tests/sim/e2e/EndToEndFixture.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "data/gateway/BvlibGateway.h"
#include "domain/ServerGateway.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/RadioButton.h"
#include "sim/core/Recorder.h"
#include "sim/core/SimService.h"
#include "ui/settings/MuteMentionNotifications.h"
#include "ui/settings/SoundsAndNotificationsPageController.h"
#include "ui/zez/LayeredWidget.h"

#include <QFile>
#include <QJsonObject>
#include <QHash>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace e2etest {
namespace {

// Drives the settings page and its mute dialog by mouse clicks, and judges the outcome by the
// requests the simulated service recorded and by the state of the check box. The fixture gives
// each test a signed-in client, a core with its own store and router, and a baseline of request
// counts, so a test can wait for its own n-th get or set. Opening the page sends the get; clicks
// on the switch and in the dialog lead to the sets. Replies and dialogs arrive through the event
// loop, so a check usually follows a wait.
constexpr int kGetMentionMute = 202;
constexpr int kSetMentionMute = 203;

class MentionMuteEndToEnd : public EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        // A fatal assertion inside the base SetUp returns only from that function, so it has to be
        // looked at here before the rest builds on it.
        if (HasFatalFailure())
            return;
        signInAsAlice();
        if (HasFatalFailure())
            return;
        const QString path = brevont::data::SettingsGatewayQt().fileName();
        // The file goes before the store's own gateway is built, so a test doesn't begin with a
        // settings file left by an earlier one.
        QFile::remove(path);
        store_ = std::make_unique<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>());
        store_->setServerGateway(gateway_);
        store_->setCurrentUserId(1);
        router_ = serviceRouter();
        // init() has to come before instance(). The core is given bare pointers to the store and
        // the router, which stay owned by the fixture, so TearDown destroys the core before them.
        core::Core::init();
        core::Core::Services services;
        services.applicationSettingsRepository = store_.get();
        services.router = router_.get();
        core::Core::instance()->publish(services);
        // Taken last, so that requests recorded up to here, those of the sign-in included, don't
        // count as the test's own.
        for (int type : { kGetMentionMute, kSetMentionMute })
            baseline_.insert(type, sim().recorder().requestCount(type));
    }

    // The order matters: the page controller goes while the core still exists, and the core goes
    // before the store and the router it points to.
    void TearDown() override
    {
        quitAsTheProgramDoes();
        controller_.reset();
        core::Core::destroy();
        store_.reset();
        router_.reset();
        // The service may outlive the test, so the silence set by one test would otherwise leave
        // the next ones without answers.
        sim().control(QStringLiteral("mute-silent"), QStringLiteral("off"));
        EndToEndClient::TearDown();
    }

    // Waits for the test's own n-th request of the type (the service may outlive one test), with
    // the event loop running: the client sends some of them from a reply's handler.
    bool waitForOwn(int type, int n)
    {
        // With a baseline of 4, n = 1 waits for a total of 5. More requests than wanted pass too,
        // so tests that need exactly one compare the count afterwards.
        const int wanted = baseline_.value(type) + n;
        return QTest::qWaitFor([&] { return sim().recorder().requestCount(type) >= wanted; }, kWaitMs);
    }

    // The page as the user finds it: filled, and with the service's answer about the mute shown
    // unless `answered` is false.
    QWidget* openPage(bool answered = true)
    {
        // The spy exists before reload() sends the request. wait() counts only emissions that come
        // after it starts, so the answer has to arrive through the event loop.
        QSignalSpy answers(
            gateway_.get(), &brevont::domain::ServerGateway::mentionsGlobalNotificationsSettingsReceived);
        // On a second opening the new controller is built before the assignment destroys the old
        // one; callers look the switch up again on the page returned.
        controller_ = std::make_unique<ui::settings::SoundsAndNotificationsPageController>();
        QWidget* page = controller_->page();
        page->resize(1000, 900);
        page->show();
        controller_->reload();
        if (answered) {
            EXPECT_TRUE(answers.wait(kWaitMs)) << "the service answers the opening page";
            // Lets work queued by the answer finish before a test reads the switch.
            QCoreApplication::processEvents();
        }
        return page;
    }

    static diduda::CheckBox* muteSwitch(QWidget* page)
    {
        // Matched by the visible label: a changed text gives nullptr here.
        for (auto* box : page->findChildren<diduda::CheckBox*>()) {
            if (box->text() == QStringLiteral("Mute mention notifications"))
                return box;
        }
        return nullptr;
    }

    static ui::settings::MuteMentionNotifications* shownDialog()
    {
        // Searches the list of layered widgets rather than the page's children; the cast skips
        // widgets of other kinds.
        for (auto* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
            auto* dialog = qobject_cast<ui::settings::MuteMentionNotifications*>(w);
            // One already answered may wait for its deletion.
            if (dialog && !dialog->isFinished())
                return dialog;
        }
        return nullptr;
    }

    static void clickCentre(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    static QString lastDetail(const sim::Recorder& recorder, int type)
    {
        // Keeps the last match over the whole recording, with no regard to the baseline, so it is
        // meaningful only after waitForOwn() has seen the test's request. Empty if there was none.
        QString detail;
        for (const auto& request : recorder.requests()) {
            if (request.type == type)
                detail = request.summary;
        }
        return detail;
    }

    // Chooses a duration in the dialog the mute switch opens.
    static void muteFor(diduda::CheckBox* mute, const QString& duration)
    {
        clickCentre(mute);
        // A failure here leaves only this helper; the caller goes on and fails at its own wait for
        // the request.
        ASSERT_TRUE(QTest::qWaitFor([] { return shownDialog() != nullptr; }, kWaitMs));
        ui::settings::MuteMentionNotifications* dialog = shownDialog();
        for (auto* radio : dialog->findChildren<diduda::RadioButton*>()) {
            // The duration has to be chosen before the confirming button is clicked, as that click
            // answers the dialog with whatever is selected.
            if (radio->text() == duration)
                clickCentre(radio);
        }
        for (auto* button : dialog->findChildren<diduda::FlatButton*>()) {
            if (button->text() == QStringLiteral("Mute notifications"))
                clickCentre(button);
        }
    }

    std::unique_ptr<core::Router> router_;
    std::unique_ptr<brevont::data::SettingsRepositoryImpl> store_;
    std::unique_ptr<ui::settings::SoundsAndNotificationsPageController> controller_;
    QHash<int, int> baseline_;
};

TEST_F(MentionMuteEndToEnd, ADurationChosenIsSentAndShownAtTheNextOpening)
{
    QWidget* page = openPage();
    ASSERT_TRUE(waitForOwn(kGetMentionMute, 1));
    diduda::CheckBox* mute = muteSwitch(page);
    ASSERT_NE(mute, nullptr);
    EXPECT_FALSE(mute->isChecked());

    clickCentre(mute);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownDialog() != nullptr; }, kWaitMs));
    ui::settings::MuteMentionNotifications* dialog = shownDialog();
    for (auto* radio : dialog->findChildren<diduda::RadioButton*>()) {
        if (radio->text() == QStringLiteral("Mute for 24 hours"))
            clickCentre(radio);
    }
    for (auto* button : dialog->findChildren<diduda::FlatButton*>()) {
        if (button->text() == QStringLiteral("Mute notifications"))
            clickCentre(button);
    }
    ASSERT_TRUE(waitForOwn(kSetMentionMute, 1));
    // The wait accepts more than one request; this makes sure that a single choice was sent once.
    // 24 hours are 24 * 60 = 1440 minutes.
    EXPECT_EQ(sim().recorder().requestCount(kSetMentionMute), baseline_.value(kSetMentionMute) + 1);
    EXPECT_TRUE(lastDetail(sim().recorder(), kSetMentionMute).contains(QStringLiteral("mute 1440")))
        << qPrintable(lastDetail(sim().recorder(), kSetMentionMute));
    EXPECT_TRUE(mute->isChecked());

    // Opened again: the service's answer switches it on.
    QWidget* again = openPage();
    ASSERT_TRUE(waitForOwn(kGetMentionMute, 2));
    QTRY_VERIFY_WITH_TIMEOUT(muteSwitch(again)->isChecked(), kWaitMs);

    // Turned off: 0 at once, without a dialog.
    clickCentre(muteSwitch(again));
    ASSERT_TRUE(waitForOwn(kSetMentionMute, 2));
    // The earlier "mute 1440" doesn't contain "mute 0", so the first request can't satisfy this
    // check.
    EXPECT_TRUE(lastDetail(sim().recorder(), kSetMentionMute).contains(QStringLiteral("mute 0")));
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST_F(MentionMuteEndToEnd, AServiceCountingHoursGetsTheDurationInHours)
{
    // With this flag on, the 24-hour choice goes out as 24 instead of 1440. It is set before the
    // page opens, on a router made for this test alone.
    router_->setRuntimeOverride(QJsonObject { { QStringLiteral("client"),
        QJsonObject { { QStringLiteral("use_minutes_in_mentions_global_notifications_mute"), true } } } });
    ASSERT_TRUE(router_->useMinutesInMentionsGlobalNotificationsMute());
    QWidget* page = openPage();
    ASSERT_TRUE(waitForOwn(kGetMentionMute, 1));
    diduda::CheckBox* mute = muteSwitch(page);
    ASSERT_NE(mute, nullptr);
    muteFor(mute, QStringLiteral("Mute for 24 hours"));
    ASSERT_TRUE(waitForOwn(kSetMentionMute, 1));
    EXPECT_EQ(sim().recorder().requestCount(kSetMentionMute), baseline_.value(kSetMentionMute) + 1);
    EXPECT_TRUE(lastDetail(sim().recorder(), kSetMentionMute).endsWith(QStringLiteral("mute 24")))
        << qPrintable(lastDetail(sim().recorder(), kSetMentionMute));
}

TEST_F(MentionMuteEndToEnd, UntilChangedAndADismissedDialog)
{
    QWidget* page = openPage();
    diduda::CheckBox* mute = muteSwitch(page);
    clickCentre(mute);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownDialog() != nullptr; }, kWaitMs));
    // No radio button is clicked, so the preselected choice is sent, which the service records as
    // until-changed.
    for (auto* button : shownDialog()->findChildren<diduda::FlatButton*>()) {
        if (button->text() == QStringLiteral("Mute notifications"))
            clickCentre(button);
    }
    ASSERT_TRUE(waitForOwn(kSetMentionMute, 1));
    EXPECT_TRUE(lastDetail(sim().recorder(), kSetMentionMute).contains(QStringLiteral("until-changed minutes")))
        << qPrintable(lastDetail(sim().recorder(), kSetMentionMute));

    clickCentre(mute); // off: 0
    ASSERT_TRUE(waitForOwn(kSetMentionMute, 2));
    clickCentre(mute); // on again, then dismissed: off and 0 once more
    ASSERT_TRUE(QTest::qWaitFor([] { return shownDialog() != nullptr; }, kWaitMs));
    // Dismissing sends a request as well, which brings the total to three: until-changed, 0 and 0.
    shownDialog()->reject();
    ASSERT_TRUE(waitForOwn(kSetMentionMute, 3));
    EXPECT_TRUE(lastDetail(sim().recorder(), kSetMentionMute).contains(QStringLiteral("mute 0")));
    QTRY_VERIFY_WITH_TIMEOUT(!mute->isChecked(), kWaitMs);
}

TEST_F(MentionMuteEndToEnd, NoAnswerKeepsTheSwitch)
{
    // Has to be on before the page opens, or the opening request would still be answered. The
    // returned text confirms that the service took the command.
    EXPECT_EQ(sim().control(QStringLiteral("mute-silent"), QStringLiteral("on")),
        QStringLiteral("mention mute requests go unanswered"));
    QWidget* page = openPage(false);
    // With no answer to wait for, the recorded request is the proof that the page did ask.
    ASSERT_TRUE(waitForOwn(kGetMentionMute, 1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(muteSwitch(page)->isChecked());
}

} // namespace
} // namespace e2etest
