// The reconnect overlay over the main window: shown by the composition root, not dismissed by
// keys or close requests, replacing any other overlay, gone at the next sign-in.

#include "MainShellFixture.h"

#include "ui/main/MainWidgetController.h"
#include "ui/widgets/ReconnectWidget.h"
#include "ui/zez/ConfirmationMessageBox.h"
#include "ui/zez/MessageBoxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

// Puts a controller's main widget into a plain window, asks for the overlay and follows it through
// a QPointer, which turns null when the overlay is deleted. That lets the tests tell an overlay
// that is still there from one that is gone. They fetch it through one helper that waits for it to
// appear, and the tear-down rejects whatever overlays are left so that none reaches the next test.
class ReconnectWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controller = std::make_unique<ui::MainWidgetController>();
        window = std::make_unique<QWidget>();
        window->resize(1200, 710);
        controller->mainWidget()->setParent(window.get());
        window->show();
    }
    void TearDown() override
    {
        for (auto* overlay : ui::zez::LayeredWidget::allLayeredWidgets())
            overlay->reject();
        QTest::qWait(10);
        // The controller goes first, while its main widget still exists: the window is that
        // widget's parent and deletes any child it still has.
        controller.reset();
        window.reset();
    }
    QPointer<ui::widgets::ReconnectWidget> shownOverlay()
    {
        controller->showReconnectWidget();
        QPointer<ui::widgets::ReconnectWidget> shown;
        (void)QTest::qWaitFor(
            [&] {
                for (auto* overlay : ui::zez::LayeredWidget::allLayeredWidgets()) {
                    // Finished overlays are passed over, since one that was just replaced may
                    // still be listed while it waits to be deleted. After 10 seconds without a
                    // match the result is null, which the callers assert on.
                    if (auto* reconnect = qobject_cast<ui::widgets::ReconnectWidget*>(overlay);
                        reconnect && !reconnect->isFinished()) {
                        shown = reconnect;
                        return true;
                    }
                }
                return false;
            },
            10000);
        return shown;
    }

    // Declared before the controller and the window, so it is built before them and outlives them.
    mainshelltest::MainShellServices fixture;
    std::unique_ptr<ui::MainWidgetController> controller;
    std::unique_ptr<QWidget> window;
};

TEST_F(ReconnectWidgetTest, StaysThroughKeysAndCloseRequestsUntilSignIn)
{
    QPointer<ui::widgets::ReconnectWidget> overlay = shownOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->objectName(), "ReconnectWidget");
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->windowModality(), Qt::ApplicationModal);
    for (Qt::Key key : { Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter })
        QTest::keyClick(overlay.data(), key);
    overlay->close();
    QTest::qWait(10); // it may not go: only a wait shows that
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->isFinished());

    emit fixture.services.state.loggedIn(true);
    // Waits for the overlay to be deleted, not merely hidden.
    QTRY_VERIFY(overlay.isNull());
}

TEST_F(ReconnectWidgetTest, ReplacesEveryOtherOverlay)
{
    auto* question = ui::askExitConfirmation(window.get());
    bool answered = false;
    QObject context;
    // Counts as answered for an empty reply or a "no"; a "yes" would leave the flag false and fail
    // the test.
    question->subscribe(
        &context, [&](duzi::base::Reply<bool>* r) { answered = !r->hasValue() || !r->value(); });
    QPointer<ui::widgets::ReconnectWidget> first = shownOverlay();
    QTRY_VERIFY(answered);
    QPointer<ui::widgets::ReconnectWidget> second = shownOverlay();
    ASSERT_TRUE(second);
    EXPECT_NE(first.data(), second.data());
    QTRY_VERIFY(first.isNull());
}

TEST_F(ReconnectWidgetTest, HideAppMinimizesTheWindowsAndKeepsTheOverlay)
{
    QPointer<ui::widgets::ReconnectWidget> overlay = shownOverlay();
    ASSERT_TRUE(overlay);
    auto* hide = overlay->findChild<QWidget*>(QStringLiteral("ReconnectWidget_HideButton"));
    ASSERT_NE(hide, nullptr);
    // Only its presence is checked; it is not clicked.
    ASSERT_NE(overlay->findChild<QWidget*>(QStringLiteral("ReconnectWidget_CloseAppButton")), nullptr);
    QTest::mouseClick(hide, Qt::LeftButton, {}, hide->rect().center());
    // Masked, as the window state can hold other flags beside the minimized one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowState() & Qt::WindowMinimized; }, 10000));
    EXPECT_TRUE(overlay);
}

} // namespace
