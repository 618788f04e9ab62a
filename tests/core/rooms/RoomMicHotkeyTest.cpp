/*
 * Checks how the microphone shortcut matches key events and when it is loaded from the settings.
 * The sequence tests feed presses and releases to a hotkey without settings or session and track
 * talking the way a caller would. The other tests emit sign-in and sign-out signals on a real
 * controller over fake gateways and watch which value the hotkey holds.
 */
#include "tests/core/rooms/RoomsFakeSettings.h"
#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"

#include "core/rooms/RoomMicHotkey.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"

#include <gtest/gtest.h>

#include <vector>

using core::rooms::RoomMicHotkey;

namespace {

// A signed-out session whose sign-ins the test triggers.
struct MicHotkeySession
{
    // The controller takes pointers to the settings and the gateway, and the state takes the
    // controller, so this declaration order has to stay.
    sessiontest::FakeSessionSettings sessionSettings;
    std::shared_ptr<sessiontest::FakeServerGateway> gateway
        = std::make_shared<sessiontest::FakeServerGateway>();
    core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState state { &controller };

    void signIn(bool afterReconnect = false)
    {
        // Emits the controller's signal directly, so no login exchange with the gateway is needed.
        emit controller.loggedIn(afterReconnect, QStringLiteral("alice"));
    }
};

// What the room window does with each key event: press starts, release without the stored
// modifiers stops.
struct MicHotkeyKey
{
    bool press;
    int combination;
    bool talkingAfter;
};

struct MicHotkeyCase
{
    const char* name;
    int hotkey;
    std::vector<MicHotkeyKey> keys;
};

class MicHotkeySequenceTest : public ::testing::TestWithParam<MicHotkeyCase>
{
};

TEST_P(MicHotkeySequenceTest, TalksWhileTheShortcutIsHeld)
{
    const MicHotkeyCase& c = GetParam();
    RoomMicHotkey hotkey(nullptr, nullptr);
    hotkey.setHotkey(c.hotkey);
    bool talking = false;
    int step = 0;
    for (const MicHotkeyKey& key : c.keys) {
        // A press must match the whole combination to start, but a release is judged by its
        // modifiers alone. With Ctrl+Shift+T, letting go of T while both modifiers are down keeps
        // talking true, and letting go of Shift ends it.
        if (key.press && hotkey.isHotkey(key.combination))
            talking = true;
        if (!key.press && !hotkey.hasHotkeyModifiers(key.combination))
            talking = false;
        EXPECT_EQ(talking, key.talkingAfter) << "step " << step;
        ++step;
    }
}

constexpr int micCtrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
// Qt keeps key codes and modifier flags in separate bits, so one int can hold both.
constexpr int micCtrlShiftT = micCtrlShift | Qt::Key_T;

// For F9, which has no modifiers, hasHotkeyModifiers must answer false, so the release of any key,
// even A, stops the talking. A hotkey of 0 matches no press. GoogleTest accepts only letters,
// digits and underscores in the case names, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Keys, MicHotkeySequenceTest,
    ::testing::Values(MicHotkeyCase { "CtrlShiftT", micCtrlShiftT,
                          { { true, int(Qt::ControlModifier) | Qt::Key_Control, false },
                              { true, micCtrlShift | Qt::Key_Shift, false }, { true, micCtrlShiftT, true },
                              // Auto-repeat asks again and keeps talking.
                              { true, micCtrlShiftT, true }, { false, micCtrlShiftT, true },
                              { false, int(Qt::ControlModifier) | Qt::Key_Shift, false } } },
        MicHotkeyCase { "CtrlShiftTWithoutShift", micCtrlShiftT,
            { { true, int(Qt::ControlModifier) | Qt::Key_T, false } } },
        MicHotkeyCase { "F9StopsOnAnyRelease", Qt::Key_F9,
            { { true, Qt::Key_F9, true }, { false, Qt::Key_A, false }, { true, Qt::Key_F9, true },
                { false, Qt::Key_F9, false } } },
        MicHotkeyCase {
            "NoShortcutBeforeSignIn", 0, { { true, Qt::Key_A, false }, { true, micCtrlShiftT, false } } }),
    [](const ::testing::TestParamInfo<MicHotkeyCase>& info) { return std::string(info.param.name); });

TEST(RoomMicHotkeyTest, LoadsAtEverySignInAndKeepsItAfterSignOut)
{
    MicHotkeySession session;
    roomstest::RoomsFakeSettings settings;
    settings.setCurrentUserId(1);
    settings.values().micHotkey = micCtrlShiftT;
    RoomMicHotkey hotkey(&settings, &session.state);
    // Nothing is read while signed out, although the settings already hold a shortcut.
    EXPECT_EQ(hotkey.hotkey(), 0);

    session.signIn();
    EXPECT_EQ(hotkey.hotkey(), micCtrlShiftT);

    // setHotkey stores in memory only; the next sign-in reads the settings again.
    hotkey.setHotkey(Qt::Key_F9);
    EXPECT_TRUE(hotkey.matches(Qt::Key_F9));
    EXPECT_EQ(settings.writes, 0);
    // A sign-in after a reconnect reads the settings too and replaces the F9 that was held in
    // memory only.
    session.signIn(true);
    EXPECT_EQ(hotkey.hotkey(), micCtrlShiftT);

    emit session.controller.loggedOut(brevont::domain::LogoutReason(), QString());
    EXPECT_EQ(hotkey.hotkey(), micCtrlShiftT);
}

TEST(RoomMicHotkeyTest, CreatedWhileSignedInLoadsAtOnce)
{
    MicHotkeySession session;
    // The sign-in signal is over before the hotkey exists, so its constructor has to ask the
    // session state instead of waiting for the signal.
    session.signIn();
    roomstest::RoomsFakeSettings settings;
    settings.setCurrentUserId(1);
    settings.values().micHotkey = Qt::Key_F9;
    RoomMicHotkey hotkey(&settings, &session.state);
    EXPECT_EQ(hotkey.hotkey(), Qt::Key_F9);
}

} // namespace
