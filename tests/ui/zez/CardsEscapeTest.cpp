// Escape closes every card a user can close, each shown over a window as the program shows it and
// the key typed where the keyboard is; the reconnection card, which no one may close, stays.

#include "core/Core.h"
#include "core/events/Bus.h"
#include "ui/auth/ChooseUsernameWidget.h"
#include "ui/report/ErrorWidget.h"
#include "ui/report/ReportWidget.h"
#include "ui/report/ScreenshotWidget.h"
#include "ui/report/TellMoreWidget.h"
#include "ui/report/ThankYouWidget.h"
#include "ui/rooms/share/LinkSharingDialog.h"
#include "ui/settings/MuteMentionNotifications.h"
#include "ui/settings/TwoStepVerificationPages.h"
#include "ui/video/VideoRestrictionsUpsellWidget.h"
#include "ui/widgets/ReconnectWidget.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Runs one table of cards through the same steps over a shared window: show the card, wait until
// it is presented and holds the keyboard, send Escape to the focused widget, then check the
// outcome the row expects. The fixture sets up the event bus, a core with default services and an
// active window, since focus can't be followed without one. A row ends only when the window's
// layer is gone, so the next card starts over a bare window.
class CardsEscapeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The bus comes up before the core and goes down after it in TearDown. Destroying the core
        // before init keeps one left by an earlier test out of this one.
        core::events::Bus::init();
        core::Core::destroy();
        core::Core::init();
        core::Core::instance()->publish(core::Core::Services());
        window_ = std::make_unique<QWidget>();
        window_->resize(1000, 760);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    void TearDown() override
    {
        // A failed assertion leaves the test at once with its card still up; such cards are
        // deleted here while the window and the core still exist.
        for (auto* card : ui::zez::LayeredWidget::allLayeredWidgets())
            delete card;
        window_.reset();
        core::Core::destroy();
        core::events::Bus::teardown();
    }

    std::unique_ptr<QWidget> window_;
};

TEST_F(CardsEscapeTest, EscapeClosesEveryCardTheUserMayClose)
{
    struct Row
    {
        const char* name;
        // A factory, so each card is built only when its row's turn comes.
        std::function<ui::zez::LayeredWidget*()> make;
        bool closes;
    };
    const Row rows[] = {
        { "report", [] { return new ui::report::ReportWidget(QStringLiteral("bob"), false); }, true },
        { "report details", [] { return new ui::report::TellMoreWidget(true); }, true },
        { "report screenshot",
            [] {
                QPixmap shot(400, 300);
                shot.fill(Qt::gray);
                return new ui::report::ScreenshotWidget(shot);
            },
            true },
        { "report thanks", [] { return new ui::report::ThankYouWidget; }, true },
        { "report error", [] { return new ui::report::ErrorWidget(QStringLiteral("Something went wrong.")); },
            true },
        { "invite link", [] { return new ui::rooms::LinkSharingEntireDialog; }, true },
        { "mention mute", [] { return new ui::settings::MuteMentionNotifications; }, true },
        { "two-step phone", [] { return new ui::settings::SetupPhone; }, true },
        { "two-step code", [] { return new ui::settings::SetupOtp; }, true },
        { "video upsell", [] { return new ui::upsell::VideoRestrictionsUpsellWidget; }, true },
        { "choose a username", [] { return new ui::auth::ChooseUsernameLoginWidget; }, true },
        { "reconnecting", [] { return new ui::widgets::ReconnectWidget; }, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A finished card may be deleted while events run; the guarded pointer then turns null,
        // which the checks below count as closed.
        QPointer<ui::zez::LayeredWidget> card = row.make();
        card->showOver(window_.get());
        // A card without a field holds the focus itself, one with a field has it in a child; both
        // count.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            auto* layer = ui::zez::LayeredBackground::existingFor(window_.get());
            QWidget* focused = QApplication::focusWidget();
            return layer && layer->presenter()->currentWidget() == card && card->isVisible()
                && (focused == card || card->isAncestorOf(focused));
        }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (row.closes) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !card || card->isFinished(); })) << row.name;
            // The result is read only while the card still exists, and must be false: Escape is
            // not an acceptance.
            EXPECT_TRUE(!card || !card->result());
        } else {
            // Lets a close queued by the key take effect before the card is checked.
            QCoreApplication::processEvents();
            EXPECT_TRUE(card && !card->isFinished() && card->isVisible());
            // Escape left this card up, so deleting it is what ends the layer.
            delete card;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ui::zez::LayeredBackground::existingFor(window_.get()); }));
    }
}

} // namespace
