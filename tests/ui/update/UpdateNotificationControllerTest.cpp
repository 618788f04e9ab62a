/*
 * Checks that an announced update shows one of two banners, the strip in single-window mode or the
 * card in multi-window mode, until it is dismissed. Each case is a list of steps played against a
 * fake update checker and the shell services, after which the hidden state of both banners is
 * compared. The checker must be in the services before the controller is made. The tests delete
 * the banners themselves. A separate test clicks the restart button of each banner.
 */
#include "ui/update/UpdateNotificationController.h"
#include "support/FakeUpdateChecker.h"
#include "support/ShellServices.h"
#include "ui/update/UpdateNotificationWidget.h"

#include "diduda/BaseButton.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

enum class UpdateStep { Announce, MultiWindowOn, MultiWindowOff, SameModeSignal, CloseStrip, CloseCard };

struct UpdateBannerCase
{
    const char* name;
    std::vector<UpdateStep> steps;
    bool stripShown;
    bool cardShown;
};

// GoogleTest finds this by argument type, so it has to stay in the struct's namespace. Failures
// then print the case name instead of raw bytes.
void PrintTo(const UpdateBannerCase& c, std::ostream* os)
{
    *os << c.name;
}

class UpdateBanners : public ::testing::TestWithParam<UpdateBannerCase>
{
protected:
    // The callback puts the fake checker into the services while they are being built.
    UpdateBanners()
        : services_([this](core::Core::Services& s) { s.autoupdateChecker = &checker_; })
    {
    }
    // The body runs before the members are destroyed, so the banners are deleted while controller_
    // still exists to hand them out.
    ~UpdateBanners() override
    {
        delete controller_.banner();
        delete controller_.multiWindowBanner();
    }

    void run(UpdateStep step)
    {
        switch (step) {
        case UpdateStep::Announce:
            checker_.announce();
            break;
        case UpdateStep::MultiWindowOn:
        case UpdateStep::MultiWindowOff:
            // One call serves both steps: MultiWindowOn compares equal and passes true,
            // MultiWindowOff passes false.
            services_.settings->setMultiWindowMode(step == UpdateStep::MultiWindowOn);
            break;
        case UpdateStep::SameModeSignal:
            services_.specifyUser();
            break;
        case UpdateStep::CloseStrip:
            // Emits the banner's own signal, so no button has to be found or clicked.
            emit controller_.banner()->closeButtonClicked();
            break;
        case UpdateStep::CloseCard:
            emit controller_.multiWindowBanner()->closeButtonClicked();
            break;
        }
    }

    // The order matters: the services receive the checker's address, and the controller is built
    // once both are in place.
    testsupport::FakeUpdateChecker checker_;
    testsupport::ShellServices services_;
    ui::UpdateNotificationController controller_;
};

TEST_P(UpdateBanners, AtMostTheBannerOfTheWindowModeShows)
{
    for (UpdateStep step : GetParam().steps)
        run(step);
    // isHidden() reports the widget's own flag, so the result does not depend on a visible parent
    // window.
    EXPECT_EQ(!controller_.banner()->isHidden(), GetParam().stripShown);
    EXPECT_EQ(!controller_.multiWindowBanner()->isHidden(), GetParam().cardShown);
}

using S = UpdateStep;
// A dismissal outlasts a mode switch but not a new announcement. In "NextAnnouncementShowsAgain"
// the strip shows and is closed, the switch to multi-window mode shows nothing, and the second
// announcement brings up the card. The names become part of the test names, so they must be unique
// and contain no spaces.
INSTANTIATE_TEST_SUITE_P(, UpdateBanners,
    ::testing::Values(UpdateBannerCase { "Nothing", {}, false, false },
        UpdateBannerCase { "BeforeAnyModeSignal", { S::Announce }, true, false },
        UpdateBannerCase { "MultiWindow", { S::MultiWindowOn, S::Announce }, false, true },
        UpdateBannerCase { "ModeSwitchMovesTheNotice", { S::Announce, S::MultiWindowOn }, false, true },
        UpdateBannerCase { "AndBack", { S::Announce, S::MultiWindowOn, S::MultiWindowOff }, true, false },
        UpdateBannerCase { "ModeSwitchWithoutUpdate", { S::MultiWindowOn, S::MultiWindowOff }, false, false },
        UpdateBannerCase {
            "DismissHidesBoth", { S::Announce, S::CloseStrip, S::MultiWindowOn }, false, false },
        UpdateBannerCase { "CardDismissed", { S::MultiWindowOn, S::Announce, S::CloseCard }, false, false },
        UpdateBannerCase { "NextAnnouncementShowsAgain",
            { S::Announce, S::CloseStrip, S::MultiWindowOn, S::Announce }, false, true },
        UpdateBannerCase { "UnchangedModeSignal", { S::Announce, S::SameModeSignal }, true, false }),
    [](const ::testing::TestParamInfo<UpdateBannerCase>& info) { return std::string(info.param.name); });

TEST(UpdateBannerRestart, EitherButtonRestartsToInstall)
{
    testsupport::FakeUpdateChecker checker;
    testsupport::ShellServices services([&](core::Core::Services& s) { s.autoupdateChecker = &checker; });
    ui::UpdateNotificationController controller;
    // Declared after the controller, so both banners are deleted before it.
    std::unique_ptr<QWidget> strip(controller.banner());
    std::unique_ptr<QWidget> card(controller.multiWindowBanner());
    checker.announce();
    // The restart button is the banner's only text button.
    for (QWidget* banner : { strip.get(), card.get() }) {
        const auto buttons = banner->findChildren<diduda::BaseButton*>();
        ASSERT_EQ(buttons.size(), 2);
        for (diduda::BaseButton* b : buttons) {
            // Compares the exact class name, so a subclass of FlatButton would be passed over.
            if (b->metaObject()->className() == QByteArray("diduda::FlatButton"))
                b->click();
        }
    }
    // One restart per banner. The card is hidden in this mode, but click() works on a hidden
    // button too.
    EXPECT_EQ(checker.restarts, 2);
}

} // namespace
