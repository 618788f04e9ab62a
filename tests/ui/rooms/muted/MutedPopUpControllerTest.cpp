// The muted pop-up controller: when the two settings and the room's kind allow the notice, once per
// room window, "Don't show again" written at once, following its anchor, and anchors that go away.

#include "ui/rooms/muted/MutedPopUpController.h"

#include "core/Core.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "support/NullSettingsRepository.h"
#include "support/TestRoomsManager.h"
#include "ui/rooms/muted/MutedPopUp.h"

#include "support/DesktopScreenArea.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

using ui::rooms::MutedPopUp;
using ui::rooms::MutedPopUpController;

// The tests decide when a MutedPopUpController shows its card over a room window, and what the
// card's signals do to the settings and to the controller. The fixture publishes an in-memory
// settings object through Core, lays out a window with an anchor widget, and joins a room to get
// the session that the controller needs. Tests emit the card's signals directly instead of
// clicking. A closed card is deleted later, so tests deliver deferred deletions before they expect
// its pointer to be null.
class MutedPopUpSettings : public testsupport::NullSettingsRepository
{
public:
    bool muteSpeakerOnRoomJoinEnabled() const override { return muteEnabled; }
    bool mutedSpeakerOnRoomJoinNotificationAllowed() const override { return noticeAllowed; }
    // The value is stored as well as logged, so a later read sees it. The log keeps repeated and
    // reversed writes that the final value would hide.
    void setMutedSpeakerOnRoomJoinNotificationAllowed(bool allowed) override
    {
        noticeAllowed = allowed;
        writes.push_back(allowed);
    }

    // Both settings start out allowing the notice, so a test changes only the one it is about.
    bool muteEnabled = true;
    bool noticeAllowed = true;
    std::vector<bool> writes;
};

class MutedPopUpControllerTest : public ::testing::Test
{
protected:
    MutedPopUpControllerTest()
    {
        core::Core::init();
        core::Core::Services services;
        // Core gets a plain pointer to a fixture member. The destructor body destroys Core before
        // the members go, so the pointer stays valid for as long as Core exists.
        services.applicationSettingsRepository = &settings;
        core::Core::instance()->publish(services);
        window.resize(800, 600);
        auto* box = new QVBoxLayout(&window);
        anchor = new QWidget;
        anchor->setFixedSize(40, 30);
        // Adding the anchor to the layout makes it a child of the window, which then owns it. A
        // test may still delete it earlier, since a deleted child removes itself from its parent.
        box->addWidget(anchor);
        box->addStretch();
    }
    ~MutedPopUpControllerTest() override { core::Core::destroy(); }

    // Both kinds use the number 40, so the kind of the id alone makes the room private or public.
    // The result is null if no session was found.
    QSharedPointer<core::rooms::Session> joinedSession(bool privateRoom)
    {
        rooms.manager->joinRoom(privateRoom ? brevont::domain::RoomId::fromPrivateId(40)
                                            : brevont::domain::RoomId::fromTableId(40),
            0);
        return privateRoom ? rooms.manager->findSession(brevont::domain::RoomId::fromPrivateId(40))
                           : rooms.manager->findSession(brevont::domain::RoomId::fromTableId(40));
    }

    void showWindow()
    {
        window.show();
        // A fatal assertion leaves only this helper, not the test that called it. Callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE so that they stop too.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    MutedPopUpSettings settings;
    testsupport::TestRoomsManager rooms;
    QWidget window;
    QWidget* anchor = nullptr;
};

struct MutedPopUpRuleRow
{
    const char* name;
    bool privateRoom;
    bool muteEnabled;
    bool noticeAllowed;
    bool shows;
};

class MutedPopUpRules : public MutedPopUpControllerTest,
                        public ::testing::WithParamInterface<MutedPopUpRuleRow>
{
};

TEST_P(MutedPopUpRules, ShownOnlyWhenTheRoomAndBothSettingsAllow)
{
    const MutedPopUpRuleRow& row = GetParam();
    // The settings are put in place before the controller exists, so the row holds whether they
    // are read on construction or on show.
    settings.muteEnabled = row.muteEnabled;
    settings.noticeAllowed = row.noticeAllowed;
    auto session = joinedSession(row.privateRoom);
    ASSERT_TRUE(session);
    ASSERT_NO_FATAL_FAILURE(showWindow());
    MutedPopUpController controller(session);
    controller.show(&window, anchor);
    // The controller has no pop-up at all when a rule forbids it; a hidden one would fail this
    // check.
    EXPECT_EQ(controller.popUp() != nullptr, row.shows);
    if (controller.popUp()) {
        EXPECT_TRUE(controller.popUp()->isVisible());
    }
}

// The first row allows everything and each other row changes one condition, so a failure points at
// a single rule. The names become part of the test names and must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, MutedPopUpRules,
    ::testing::Values(MutedPopUpRuleRow { "publicRoom", false, true, true, true },
        MutedPopUpRuleRow { "privateRoom", true, true, true, false },
        MutedPopUpRuleRow { "muteOff", false, false, true, false },
        MutedPopUpRuleRow { "noticeOff", false, true, false, false }),
    [](const ::testing::TestParamInfo<MutedPopUpRuleRow>& info) { return std::string(info.param.name); });

TEST_F(MutedPopUpControllerTest, DontShowAgainIsWrittenAtOnceAndDismissEndsItForTheWindow)
{
    auto session = joinedSession(false);
    ASSERT_NO_FATAL_FAILURE(showWindow());
    MutedPopUpController controller(session);
    controller.show(&window, anchor);
    QPointer<MutedPopUp> popUp = controller.popUp();
    ASSERT_TRUE(popUp);
    // Ticking the box means that the notice is no longer allowed, so the written value is the
    // opposite of the signal's: true, false, true gives false, true, false. Each toggle is written
    // without waiting for the card to close.
    emit popUp->dontShowAgainToggled(true);
    emit popUp->dontShowAgainToggled(false);
    emit popUp->dontShowAgainToggled(true);
    EXPECT_EQ(settings.writes, (std::vector<bool> { false, true, false }));
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_TRUE(controller.isOpen());

    emit popUp->dismissClicked();
    EXPECT_FALSE(controller.isOpen()) << "closed at once, before the card is deleted";
    // Closing only schedules the deletion; this delivers it so that the QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(popUp);
    // The last toggle left the setting at false, which alone would stop the card. Allowing it
    // again shows that the dismissal itself keeps this controller from opening another.
    settings.noticeAllowed = true;
    controller.show(&window, anchor);
    EXPECT_EQ(controller.popUp(), nullptr);

    // The next room window reads the ticked box.
    settings.noticeAllowed = false;
    // A new controller has no dismissal behind it, so here the stored setting is what keeps the
    // card away.
    MutedPopUpController next(session);
    next.show(&window, anchor);
    EXPECT_EQ(next.popUp(), nullptr);
}

TEST_F(MutedPopUpControllerTest, TheSettingsLinkClosesAndAsksForTheSettingsPage)
{
    auto session = joinedSession(false);
    ASSERT_NO_FATAL_FAILURE(showWindow());
    MutedPopUpController controller(session);
    QSignalSpy requested(&controller, &MutedPopUpController::chatroomSettingsRequested);
    controller.show(&window, anchor);
    QPointer<MutedPopUp> popUp = controller.popUp();
    ASSERT_TRUE(popUp);
    // The request is sent and the card hidden during this call, before the event loop runs; only
    // the deletion waits.
    emit popUp->settingsClicked();
    EXPECT_EQ(requested.count(), 1);
    EXPECT_FALSE(popUp->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(popUp);
}

TEST_F(MutedPopUpControllerTest, FollowsTheWindowAndHidesWhileItIsHidden)
{
    // The window's moves stay on a screen large enough for the card to follow whole.
    const testsupport::DesktopScreenArea desktop(QRect(-2000, -2000, 6000, 6000));
    auto session = joinedSession(false);
    ASSERT_NO_FATAL_FAILURE(showWindow());
    MutedPopUpController controller(session);
    controller.show(&window, anchor);
    QPointer<MutedPopUp> popUp = controller.popUp();
    ASSERT_TRUE(popUp);
    // Positions are compared as an offset from the start, so the test does not depend on where the
    // window first appeared.
    const QPoint before = popUp->frame()->pos();
    window.move(window.pos() + QPoint(50, 20));
    // The move is followed only after pending events have been handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(popUp->frame()->pos(), before + QPoint(50, 20));
    window.hide();
    // Hiding and showing the window act on the card at once, with no events processed in between,
    // unlike the minimising below.
    EXPECT_FALSE(popUp->isVisible());
    window.show();
    EXPECT_TRUE(popUp->isVisible());
    window.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_FALSE(popUp->isVisible());
}

TEST_F(MutedPopUpControllerTest, AGoneAnchorLeavesThePopUpWhereItIs)
{
    auto session = joinedSession(false);
    ASSERT_NO_FATAL_FAILURE(showWindow());
    MutedPopUpController controller(session);
    controller.show(&window, anchor);
    ASSERT_TRUE(controller.popUp());
    // The controller was given this widget in show. From here on the fixture's pointer must not be
    // used again.
    delete anchor;
    // Moving and resizing are the occasions on which the card would be placed by its anchor, so
    // both are tried after the anchor is gone.
    window.move(window.pos() + QPoint(30, 30));
    window.resize(700, 500);
    QCoreApplication::processEvents();
    // Arriving here without a crash is the result; the position of the card is not compared.
    SUCCEED();
}

} // namespace
