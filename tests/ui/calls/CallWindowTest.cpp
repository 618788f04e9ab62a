// The stand-in call window: the peer and the call's state, and the buttons that act on a ringing
// call (Accept and Decline when offered, Hang up when placed), following the call's changes.

#include "ui/calls/CallWidgetController.h"

#include "domain/calls/Call.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace {

using brevont::domain::calls::CallPeer;
using brevont::domain::calls::CallState;

// Shows ringing calls through a controller and reads the resulting window back by widget object
// name. The two fakes stand in for real calls: a click in the window has to reach the call's own
// method, which sets the new state, and the window then has to follow with matching text and
// buttons. Both fakes make the inherited setState public, so a test can also change a call without
// any click.
class WindowTestIncomingCall : public brevont::domain::calls::IncomingCall
{
public:
    using IncomingCall::IncomingCall;
    void accept() override { setState(CallState::Accepted); }
    void reject() override { setState(CallState::Rejected); }
    void block() override { setState(CallState::Rejected); }
    using IncomingCall::setState;
};

// cancel() ends in Down, while errorMessage() hands out whatever failure holds when asked, in any
// state. A test therefore sets failure before the state change whose text it wants to check.
class WindowTestOutgoingCall : public brevont::domain::calls::OutgoingCall
{
public:
    using OutgoingCall::OutgoingCall;
    void cancel() override { setState(CallState::Down); }
    std::optional<QString> errorMessage() const override { return failure; }
    using OutgoingCall::setState;
    std::optional<QString> failure;
};

// The nickname contains HTML tags, so a label that interpreted them would show a bold bob, while
// the tests expect the tags as literal characters.
CallPeer windowTestPeer()
{
    CallPeer peer;
    peer.userId = 1002;
    peer.nickname = QStringLiteral("<b>bob</b>");
    return peer;
}

class CallWindow : public ::testing::Test
{
protected:
    // Searches the current window anew on each call, so the result follows a replaced window. Null
    // means either no window or no child of type T with that name.
    template <typename T> T* child(const char* name) const
    {
        return controller_.callWindow() ? controller_.callWindow()->findChild<T*>(QLatin1String(name))
                                        : nullptr;
    }

    // Which of Accept, Decline and Hang up the window offers, as "ADH" with "-" for a hidden one.
    QString offered() const
    {
        QString out;
        for (const auto& [name, letter] : { std::pair { "callAccept", 'A' }, std::pair { "callDecline", 'D' },
                 std::pair { "callHangUp", 'H' } }) {
            const auto* button = child<QPushButton>(name);
            // isHidden() tells whether the button itself is hidden and does not need the window to
            // be on screen. A button that isn't found also counts as "-", so a ringing incoming
            // call reads "AD-".
            out += button && !button->isHidden() ? QLatin1Char(letter) : QLatin1Char('-');
        }
        return out;
    }

    QString stateText() const
    {
        const auto* label = child<QLabel>("callState");
        return label ? label->text() : QString();
    }

    // Shared by the calls within one test; gtest builds a fresh fixture for each test, so nothing
    // carries over between tests.
    ui::calls::CallWidgetController controller_;
};

TEST_F(CallWindow, AnOfferedCallIsAnsweredFromTheWindow)
{
    struct Row
    {
        const char* button;
        CallState after;
        const char* text;
    };
    // The second row reuses the controller while its window still shows the accepted first call,
    // so showCall() also has to bring back "Ringing..." and "AD-".
    for (const Row& row : { Row { "callAccept", CallState::Accepted, "Call accepted" },
             Row { "callDecline", CallState::Rejected, "Call declined" } }) {
        SCOPED_TRACE(row.button);
        const auto call = std::make_shared<WindowTestIncomingCall>(windowTestPeer());
        controller_.showCall(call);
        ASSERT_TRUE(controller_.callWindow());
        EXPECT_TRUE(controller_.callWindow()->isVisible());
        EXPECT_EQ(controller_.callUserId(), 1002);
        ASSERT_TRUE(child<QLabel>("callPeer"));
        EXPECT_EQ(child<QLabel>("callPeer")->text(), QStringLiteral("<b>bob</b>"));
        // The text check above can't catch this: text() returns the raw string in either format,
        // but a label left on automatic detection could render the tags.
        EXPECT_EQ(child<QLabel>("callPeer")->textFormat(), Qt::PlainText);
        EXPECT_EQ(stateText(), QStringLiteral("Ringing..."));
        EXPECT_EQ(offered(), QStringLiteral("AD-"));
        // click() runs the connected slots before it returns, so the state and the text are
        // checked without waiting on the event loop.
        child<QPushButton>(row.button)->click();
        EXPECT_EQ(call->state(), row.after);
        EXPECT_EQ(stateText(), QLatin1String(row.text));
        EXPECT_EQ(offered(), QStringLiteral("---"));
    }
}

TEST_F(CallWindow, APlacedCallIsHungUpAndShowsHowItEnded)
{
    auto call = std::make_shared<WindowTestOutgoingCall>(windowTestPeer());
    controller_.showCall(call);
    EXPECT_EQ(offered(), QStringLiteral("--H"));
    child<QPushButton>("callHangUp")->click();
    EXPECT_EQ(call->state(), CallState::Down);
    EXPECT_EQ(stateText(), QStringLiteral("Call ended"));
    EXPECT_EQ(offered(), QStringLiteral("---"));

    // A later call takes the window; the earlier one no longer moves it.
    const auto failed = std::make_shared<WindowTestOutgoingCall>(windowTestPeer());
    failed->failure = QStringLiteral("bob is offline");
    controller_.showCall(failed);
    EXPECT_EQ(offered(), QStringLiteral("--H"));
    // The first call is still alive here and changes state. Had the window kept following it, the
    // text would now be "No answer", as the last check shows for Timeout.
    call->setState(CallState::Timeout);
    EXPECT_EQ(stateText(), QStringLiteral("Ringing..."));
    failed->setState(CallState::Error);
    EXPECT_EQ(stateText(), QStringLiteral("bob is offline"));
    // With the message cleared, the text has to come from the Timeout state and not from the
    // earlier error.
    failed->failure.reset();
    failed->setState(CallState::Timeout);
    EXPECT_EQ(stateText(), QStringLiteral("No answer"));
}

// Checks just that each shot yields a non-empty result; the look itself is not compared. The
// second showCall() reuses the controller of the first.
TEST(CallWindowShots, OfferedAndPlaced)
{
    ui::calls::CallWidgetController controller;
    controller.showCall(std::make_shared<WindowTestIncomingCall>(windowTestPeer()));
    EXPECT_FALSE(testsupport::saveShot(controller.callWindow(), QStringLiteral("offered")).isEmpty());
    controller.showCall(std::make_shared<WindowTestOutgoingCall>(windowTestPeer()));
    EXPECT_FALSE(testsupport::saveShot(controller.callWindow(), QStringLiteral("placed")).isEmpty());
}

} // namespace
