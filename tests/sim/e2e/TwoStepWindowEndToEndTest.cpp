// Two-step verification switched on and off through the General page's block and its cards, end
// to end: the real one-time-code repository, gateway and chat engine against the simulated
// service, which sends the code to the phone.

#include "tests/sim/e2e/EndToEndFixture.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/session/MyUserInfo.h"
#include "data/gateway/BvlibGateway.h"
#include "data/session/OtpValidationRepositoryImpl.h"
#include "data/session/PhoneValidationRepositoryJs.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "sim/core/Recorder.h"
#include "sim/core/SimService.h"
#include "support/LogCapture.h"
#include "support/NullSettingsRepository.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/settings/TwoStepVerificationDialogController.h"
#include "ui/settings/TwoStepVerificationPages.h"
#include "ui/settings/TwoStepVerificationSettings.h"
#include "ui/zez/LayeredWidget.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace e2etest {
namespace {

// Plays the user's part on the settings block and its cards, then reads the outcome from the
// widgets, the own information and the simulated service's records. SetUp publishes the
// repositories into the Core singleton before openBlock creates the controller, which is given
// none of them itself. Cards appear some time after the step that opens them, so waitForCard polls
// the global list of layered widgets for the next one. Each code is fetched from the service in
// place of the phone and handed to the card by emitting its accepted signal. TearDown dismantles
// the user interface and Core before the objects they refer to.
class TwoStepWindowEndToEnd : public EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so this one has to stop
        // by itself before it uses a gateway that may not have been set up.
        if (HasFatalFailure())
            return;
        otp_ = std::make_shared<brevont::data::OtpValidationRepositoryImpl>(
            gateway_, std::make_shared<testsupport::NullSettingsRepository>());
        me_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        // Core is given a plain pointer while me_ keeps the ownership, so me_ has to outlive Core;
        // TearDown keeps to that order.
        core::Core::Services services = startCore(nullptr, me_.get());
        services.otpValidationRepository = otp_;
        services.phoneValidationRepository = std::make_shared<brevont::data::PhoneValidationRepositoryJs>();
        core::Core::instance()->publish(std::move(services));
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // A test that stopped halfway can leave a card open, so those still listed are rejected
        // while the controller that opened them exists.
        for (auto* overlay : ui::zez::LayeredWidget::allLayeredWidgets())
            overlay->reject();
        controller_.reset();
        window_.reset();
        core::Core::destroy();
        // Objects released with deleteLater are freed by the event loop, which no longer runs
        // here. Delivering the pending deletions now ends them while the own information and the
        // repository still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (ownsBus_)
            core::events::Bus::teardown();
        me_.reset();
        otp_.reset();
        EndToEndClient::TearDown();
    }

    // To be called after the own information has loaded, as the block is expected to show the
    // right state at once. The window has no layout, so the block's geometry is set by hand.
    void openBlock()
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(900, 700);
        controller_ = std::make_unique<ui::settings::TwoStepVerificationDialogController>();
        controller_->widget()->setParent(window_.get());
        controller_->widget()->setGeometry(0, 0, 860, 300);
        window_->show();
    }

    template <typename Card>
    static Card* waitForCard()
    {
        Card* found = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (auto* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
                    auto* card = qobject_cast<Card*>(w);
                    // A card just closed can still be in the list. Skipping finished ones keeps a
                    // second wait for the same type, such as the code card of the switch-off, from
                    // returning the earlier card. If several match, the last in the list wins; a
                    // timeout gives null.
                    if (card && !card->isFinished())
                        found = card;
                }
                return found != nullptr;
            },
            kWaitMs);
        return shown ? found : nullptr;
    }

    // Matches the exact text and passes over buttons hidden within the given widget, so a button
    // belonging to another state of the block is not found. Gives null when there is none, which
    // the test also uses to tell the states apart.
    static diduda::FlatButton* button(QWidget* in, const QString& text)
    {
        for (auto* b : in->findChildren<diduda::FlatButton*>())
            if (b->text() == text && b->isVisibleTo(in))
                return b;
        return nullptr;
    }

    static bool shows(QWidget* in, const QString& text)
    {
        for (auto* label : in->findChildren<diduda::PlainText*>())
            if (label->text() == text && label->isVisibleTo(in))
                return true;
        return false;
    }

    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // Gives an empty string on timeout. A caller that already holds a code passes it as notThis:
    // with "123456" passed, a pending "123456" is waited past until a different code replaces it.
    QString sentCode(const QString& nickname, const QString& notThis = QString())
    {
        QString code;
        const bool sent = QTest::qWaitFor(
            [&] {
                code = sim().pendingTwoStepCode(nickname);
                return !code.isEmpty() && code != notThis;
            },
            kWaitMs);
        return sent ? code : QString();
    }

    // Shared because the published services hold the repository as well as the test.
    std::shared_ptr<brevont::data::OtpValidationRepositoryImpl> otp_;
    std::unique_ptr<core::MyUserInfo> me_;
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<ui::settings::TwoStepVerificationDialogController> controller_;
};

TEST_F(TwoStepWindowEndToEnd, SetUpWithAPhoneNumberThenTurnedOffThroughTheCards)
{
    // Started before the sign-in, so the log checks at the end cover the whole run.
    testsupport::LogCapture logs;
    signInAsAlice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return me_->isLoaded(); }, kWaitMs));
    openBlock();
    QWidget* block = controller_->widget();
    ASSERT_NE(button(block, QStringLiteral("Set up 2-Step Verification")), nullptr) << "off for alice";

    click(button(block, QStringLiteral("Set up 2-Step Verification")));
    auto* phonePage = waitForCard<ui::settings::SetupPhone>();
    ASSERT_NE(phonePage, nullptr);
    QTest::keyClicks(phonePage->findChild<diduda::LineEdit*>(), QStringLiteral("4155552671"));
    diduda::FlatButton* send = button(phonePage, QStringLiteral("Send code"));
    ASSERT_TRUE(send && send->isEnabled());
    click(send);
    auto* codePage = waitForCard<ui::settings::SetupOtp>();
    ASSERT_NE(codePage, nullptr);
    const QString code = sentCode(QStringLiteral("alice"));
    ASSERT_EQ(code.size(), 6);

    // A wrong code keeps the card open with the error; the right one switches it on.
    emit codePage->accepted(code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"));
    // The error is looked up as a QLabel, which the shows helper does not promise to find, and
    // isVisible also requires the card itself to be on screen.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto* label : codePage->findChildren<QLabel*>())
                if (label->text() == QStringLiteral("Invalid code. Try again.") && label->isVisible())
                    return true;
            return false;
        },
        kWaitMs));
    emit codePage->accepted(code);
    auto* finished = waitForCard<ui::settings::SetupFinished>();
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(shows(finished, QStringLiteral("2-STEP VERIFICATION ENABLED!")));
    click(button(finished, QStringLiteral("Close")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(block, QStringLiteral("2-STEP VERIFICATION IS ENABLED")); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return me_->twoStepVerificationEnabled(); }, kWaitMs));

    // Turned off: confirmed, a code to the number on record, then the set-up state again.
    const int disables = sim().recorder().requestCount(175);
    click(button(block, QStringLiteral("Turn Off")));
    // The base type matches any open card, so this relies on the success card having been finished
    // by its Close button; otherwise that one could be taken for the confirmation.
    auto* confirmation = waitForCard<ui::zez::LayeredWidget>();
    ASSERT_NE(confirmation, nullptr);
    confirmation->accept();
    auto* offCode = waitForCard<ui::settings::SetupOtp>();
    ASSERT_NE(offCode, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim().recorder().requestCount(175) > disables; }, kWaitMs));
    // The code used for switching on is excluded, so a leftover of it cannot pass for the new one.
    const QString second = sentCode(QStringLiteral("alice"), code);
    ASSERT_EQ(second.size(), 6);
    emit offCode->accepted(second);
    auto* off = waitForCard<ui::settings::SetupFinished>();
    ASSERT_NE(off, nullptr);
    EXPECT_TRUE(shows(off, QStringLiteral("2-STEP VERIFICATION DISABLED!")));
    off->accept();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return button(block, QStringLiteral("Set up 2-Step Verification")) != nullptr; }, kWaitMs));
    EXPECT_FALSE(logs.text().contains(code));
    EXPECT_FALSE(logs.text().contains(QStringLiteral("4155552671")));
}

} // namespace
} // namespace e2etest
