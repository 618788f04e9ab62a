// The settings window from the keys alone: Tab walks every page, the focused control shows a ring
// and stands in the page's view, walking changes no value, and the push-to-talk hotkey takes a key
// only while it records one. Run at scale 1 here and at scale 2 on a display of its own.

#include "tests/support/Shots.h"
#include "tests/support/XvfbRerun.h"
#include "tests/ui/settings/SettingsFixture.h"

#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/FocusFrame.h"
#include "diduda/ScrollArea.h"
#include "ui/settings/HotkeyComboBox.h"
#include "ui/settings/SettingsWidget.h"
#include "ui/settings/SettingsWidgetController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <QTest>

#include <functional>
#include <map>
#include <vector>

namespace {

using ui::settings::SettingsCategory;

// A hotkey is stored as one int, modifier and key combined. Ctrl with no letter is the Ctrl
// modifier together with the Ctrl key itself.
constexpr int kCtrlAlone = int(Qt::CTRL | Qt::Key_Control);

// The settings window on one page, shorter than the pages so that they scroll, active and focused.
class KeyboardSettings
{
public:
    explicit KeyboardSettings(SettingsCategory category)
    {
        // The category is chosen before the widget is fetched and shown, so the window opens on
        // the wanted page and no page switch is under way when the keys start.
        controller.selectCategory(category);
        host = controller.widget();
        host->resize(1100, 520);
        host->show();
        controller.showSettings();
        QApplication::setActiveWindow(host->window());
        // Focus goes to the window itself and not to a control, so the first Tab starts the round
        // from a neutral place.
        host->window()->setFocus(Qt::OtherFocusReason);
        // Rings and scroll positions are compared with real geometry, so pending layouts and
        // events have to be done before a test starts.
        testsupport::flushLayouts();
        QApplication::processEvents();
    }

    // Looks the page up anew at each call. The result is null when the host holds no
    // SettingsWidget, so callers check it first.
    QWidget* page() const
    {
        auto* body = host->findChild<ui::settings::SettingsWidget*>();
        return body ? body->currentPage() : nullptr;
    }

    template <typename T = QWidget> T* child(const char* name) const
    {
        return host->findChild<T*>(QString::fromLatin1(name));
    }

    // Has to stay above controller: it publishes the store in the locator before the controller is
    // built, and is destroyed after it.
    settingsuitest::RealSettingsStore settings;
    ui::settings::SettingsWidgetController controller { nullptr };
    QWidget* host = nullptr;
};

// Sends press and release, then runs pending events, so that focus, ring and scrolling have
// settled when the caller looks.
void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, key, modifiers);
    QApplication::processEvents();
}

bool showsRing(const QWidget* control)
{
    // Looks at direct children alone, for two reasons: their geometry is in the control's own
    // coordinates, and a ring belonging to a nested control doesn't count. The ring must also
    // enclose the whole control, so one left at an old size fails.
    for (const auto* frame :
        control->findChildren<diduda::FocusFrame*>(QString(), Qt::FindDirectChildrenOnly))
        if (frame->isVisible() && frame->geometry().contains(control->rect()))
            return true;
    return false;
}

// The scroll area of the page that holds `widget`, or null.
diduda::ScrollArea* pageArea(const QWidget* widget)
{
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto* area = dynamic_cast<diduda::ScrollArea*>(up))
            return area;
    return nullptr;
}

// What a walk may not change: the current rows and the switches' states.
std::map<const QWidget*, int> shownValues(const QWidget* page)
{
    // Keyed by the control's address, so two snapshots can be compared only while the same page is
    // alive.
    std::map<const QWidget*, int> values;
    for (const auto* combo : page->findChildren<diduda::ComboBox*>())
        values[combo] = combo->currentIndex();
    // BaseButton takes in buttons that can't be checked; they have no state to keep and are left
    // out.
    for (const auto* box : page->findChildren<diduda::BaseButton*>())
        if (box->isCheckable())
            values[box] = box->isChecked();
    return values;
}

// One page to walk. The name is for failure messages only; the category chooses the page.
struct PageWalk
{
    SettingsCategory category;
    const char* name;
    // Controls the walk must reach on the page (others may stand between them).
    std::vector<const char*> controls;
};

const PageWalk kPageWalks[] = {
    { SettingsCategory::General, "General",
        { "Settings_General_StartWithSystemCheckBox", "Settings_General_AutoAwayCheckBox",
            "Settings_General_AutoLoginCheckBox", "Settings_General_LanguageComboBox",
            "Settings_General_MicHotkeysComboBox", "Settings_General_DefaultStatusComboBox",
            "Settings_General_FeaturedRadioButton", "Settings_General_HomeRadioButton" } },
    { SettingsCategory::Messaging, "Messaging", { "Settings_Messaging_OpenIMsInNewWindow" } },
    { SettingsCategory::ChatRoom, "Chat Room",
        { "Settings_ChatRoom_VideoSizeSmall", "Settings_ChatRoom_VideoSizeHuge",
            "Settings_ChatRoom_AutoPublishWebcam", "Settings_ChatRoom_AutoOpenedVideosCountComboBox",
            "Settings_ChatRoom_SomeoneEntersRoom", "Settings_ChatRoom_HighlightTextInput" } },
    { SettingsCategory::VideoAudio, "Video & Audio",
        { "Settings_VideoAudio_CameraComboBox", "Settings_VideoAudio_MicComboBox",
            "Settings_VideoAudio_SpeakerComboBox" } },
    { SettingsCategory::SoundNotification, "Sounds",
        { "Settings_SoundNotification_OnlineCheckBox", "Settings_SoundNotification_StopAllCheckBox",
            "Settings_VideoAudio_LiveNotifyAboutAll" } },
    { SettingsCategory::Appearance, "Appearance",
        { "Settings_Appearance_HideAvatarsCheckBox", "Settings_Appearance_FontSizeSlider",
            "Settings_Appearance_SpacingSlider", "Settings_Appearance_DefaultTile",
            "Settings_Appearance_MultiWindowTile" } },
};

// Tabs once round the window: every stop on the page shows its ring and stands whole in the page's
// view; the walk reaches the listed controls and leaves every value as it was.
void expectEveryPageWalksWithTab()
{
    for (const PageWalk& walk : kPageWalks) {
        SCOPED_TRACE(walk.name);
        // A fresh window and settings store for each page, so nothing done on one page carries
        // over to the next.
        KeyboardSettings window(walk.category);
        QWidget* page = window.page();
        ASSERT_NE(page, nullptr);
        const auto before = shownValues(page);
        QSet<QString> reached;
        // The first stop the walk makes. Coming back to it means that the round is complete; the
        // 80 steps are a cap for a round that never closes.
        QWidget* first = nullptr;
        int scrolledStops = 0;
        for (int step = 0; step < 80; ++step) {
            // The key goes to whatever has the focus, as it would from a keyboard. With no focus
            // there is nowhere to send it, and the walk stops.
            QWidget* from = QApplication::focusWidget();
            ASSERT_NE(from, nullptr) << "the focus left the window at step " << step;
            press(from, Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            if (focused == first)
                break;
            if (!first)
                first = focused;
            // The round also passes controls outside the page, such as Back in the side panel.
            // They count as steps, but the checks below are for the page's own.
            if (!page->isAncestorOf(focused))
                continue;
            const QString name = focused->objectName();
            reached.insert(name);
            EXPECT_TRUE(showsRing(focused)) << "no ring on " << name.toStdString();
            const diduda::ScrollArea* area = pageArea(focused);
            ASSERT_NE(area, nullptr) << name.toStdString();
            // The control's rectangle in the scroll area's coordinates. Lying inside the area's
            // own rectangle means that the page has scrolled far enough to show all of it.
            const QRect shown(focused->mapTo(area, QPoint(0, 0)), focused->size());
            EXPECT_TRUE(area->rect().contains(shown)) << name.toStdString() << " at " << shown.y() << ".."
                                                      << shown.bottom() << " of " << area->height();
            // The content moves up as the area scrolls down, so a negative y means that the page
            // is scrolled at this stop.
            if (area->widget()->y() < 0)
                ++scrolledStops;
        }
        for (const char* control : walk.controls)
            EXPECT_TRUE(reached.contains(QString::fromLatin1(control))) << "Tab never reached " << control;
        EXPECT_TRUE(shownValues(page) == before) << "walking with Tab changed a value";
        // Messaging lists a single control and is excused from scrolling. The other five pages
        // list three or more, and their lower controls can be reached only by scrolling.
        if (walk.controls.size() > 2) {
            EXPECT_GT(scrolledStops, 0) << "the page never scrolled to its lower controls";
        }
    }
}

TEST(SettingsKeyboard, EveryPageWalksWithTabShowingTheFocus)
{
    expectEveryPageWalksWithTab();
}

// Back is a Tab stop with its ring, and Space or Return on it leaves the settings.
TEST(SettingsKeyboard, TabReachesBackAndItsKeysLeaveTheSettings)
{
    // Each key gets its own window, because the first one already asks for the settings to be
    // closed.
    for (const Qt::Key key : { Qt::Key_Space, Qt::Key_Return }) {
        SCOPED_TRACE(int(key));
        KeyboardSettings window(SettingsCategory::General);
        auto* back = window.child("Settings_CategoryBackButton");
        ASSERT_NE(back, nullptr);
        bool reached = false;
        for (int step = 0; step < 80 && !reached; ++step) {
            // With nothing focused the key goes to the host, so the search can still begin.
            press(QApplication::focusWidget() ? QApplication::focusWidget() : window.host, Qt::Key_Tab);
            reached = QApplication::focusWidget() == back;
        }
        ASSERT_TRUE(reached) << "Tab never reached Back";
        EXPECT_TRUE(showsRing(back));
        int closes = 0;
        QObject::connect(&window.controller, &ui::settings::SettingsWidgetController::closeSettingsRequested,
            [&closes] { ++closes; });
        press(back, key);
        // One key press and release must ask for closing exactly once, not on both halves.
        EXPECT_EQ(closes, 1);
    }
}

// The General page with the focus on the hotkey list, brought there by the keys.
class HotkeyComboBoxKeys : public ::testing::Test
{
protected:
    // A constructor can't use ASSERT, so a list that isn't found leaves hotkey null, and each test
    // of this fixture asserts it before use.
    HotkeyComboBoxKeys()
    {
        hotkey = window.child<ui::settings::HotkeyComboBox>("Settings_General_MicHotkeysComboBox");
        if (hotkey)
            hotkey->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // The value in the settings store, which is where a recorded hotkey has to end up, whatever
    // the box shows.
    int stored() const { return window.settings.store->micHotkey(); }

    KeyboardSettings window { SettingsCategory::General };
    ui::settings::HotkeyComboBox* hotkey = nullptr;
};

// One row of the table below: the keys to play on the hotkey list, and the stored value, recording
// state and focus expected afterwards.
struct HotkeyCase
{
    const char* what;
    std::function<void(QWidget*)> keys;
    int storedAfter;
    bool recordingAfter;
    // Where the focus is after the keys, by object name; null for the hotkey list itself.
    const char* focusAfter;
};

// Each key goes to the widget focused at that moment, so once a key has moved the focus, the next
// one lands on the new control. w is used only when nothing has the focus.
void clicks(QWidget* w, std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys)
{
    for (const auto& [key, modifiers] : keys)
        press(QApplication::focusWidget() ? QApplication::focusWidget() : w, key, modifiers);
}

TEST_F(HotkeyComboBoxKeys, ATakesAKeyOnlyWhileRecordingIt)
{
    ASSERT_NE(hotkey, nullptr);
    const auto none = Qt::NoModifier;
    // The cases fall in two groups. Before recording, arrows and Tab just move the focus and
    // letters do nothing. After Return or Space, the list keeps the focus and waits for a letter,
    // Escape or Tab.
    const HotkeyCase cases[] = {
        { "Down moves on",
            [&](QWidget* w) {
                clicks(w, { { Qt::Key_Down, none } });
            },
            kCtrlAlone, false, "Settings_General_DefaultStatusComboBox" },
        { "Right moves on",
            [&](QWidget* w) {
                clicks(w, { { Qt::Key_Right, none } });
            },
            kCtrlAlone, false, "Settings_General_DefaultStatusComboBox" },
        { "Up moves back",
            [&](QWidget* w) {
                clicks(w, { { Qt::Key_Up, none } });
            },
            kCtrlAlone, false, "Settings_General_LanguageComboBox" },
        { "Left moves back",
            [&](QWidget* w) {
                clicks(w, { { Qt::Key_Left, none } });
            },
            kCtrlAlone, false, "Settings_General_LanguageComboBox" },
        { "Tab moves on",
            [&](QWidget* w) {
                clicks(w, { { Qt::Key_Tab, none } });
            },
            kCtrlAlone, false, "Settings_General_DefaultStatusComboBox" },
        { "a letter before recording",
            [&](QWidget* w) {
                // Even a full Ctrl+K changes nothing here, because recording hasn't been started.
                clicks(w, { { Qt::Key_K, Qt::ControlModifier } });
            },
            kCtrlAlone, false, nullptr },
        { "Return starts recording",
            [&](QWidget* w) {
                clicks(w, { { Qt::Key_Return, none } });
            },
            kCtrlAlone, true, nullptr },
        { "Return, then K",
            [&](QWidget* w) {
                // A bare K is stored as Ctrl+K: the Ctrl modifier is added to a letter pressed
                // alone.
                clicks(w, { { Qt::Key_Return, none }, { Qt::Key_K, none } });
            },
            int(Qt::CTRL | Qt::Key_K), false, nullptr },
        { "Space, then Ctrl+B",
            [&](QWidget* w) {
                clicks(w, { { Qt::Key_Space, none }, { Qt::Key_B, Qt::ControlModifier } });
            },
            int(Qt::CTRL | Qt::Key_B), false, nullptr },
        { "Return, arrows and digits, then Q",
            [&](QWidget* w) {
                // Arrows and digits are swallowed while recording: they neither move the focus nor
                // end the recording, and Q is still taken after them as Ctrl+Q.
                clicks(w,
                    { { Qt::Key_Return, none }, { Qt::Key_Down, none }, { Qt::Key_Up, none },
                        { Qt::Key_5, none }, { Qt::Key_Q, none } });
            },
            int(Qt::CTRL | Qt::Key_Q), false, nullptr },
        { "Return, then Alt+K is no hotkey",
            [&](QWidget* w) {
                // Alt+K is refused without ending the recording, so the list goes on waiting with
                // the old value stored.
                clicks(w, { { Qt::Key_Return, none }, { Qt::Key_K, Qt::AltModifier } });
            },
            kCtrlAlone, true, nullptr },
        { "Return, then Escape",
            [&](QWidget* w) {
                // Escape gives up the recording and keeps the stored value. The next case shows
                // that a letter pressed afterwards is no longer taken.
                clicks(w, { { Qt::Key_Return, none }, { Qt::Key_Escape, none } });
            },
            kCtrlAlone, false, nullptr },
        { "Return, Escape, then K",
            [&](QWidget* w) {
                clicks(w, { { Qt::Key_Return, none }, { Qt::Key_Escape, none }, { Qt::Key_K, none } });
            },
            kCtrlAlone, false, nullptr },
        { "Return, then Tab",
            [&](QWidget* w) {
                // Tab ends the recording and also does its usual work, so the focus is on the next
                // control afterwards.
                clicks(w, { { Qt::Key_Return, none }, { Qt::Key_Tab, none } });
            },
            kCtrlAlone, false, "Settings_General_DefaultStatusComboBox" },
    };
    for (const HotkeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one window, so each starts from Ctrl alone. Hiding and showing the
        // settings makes the list take up the value just written to the store.
        window.settings.store->setMicHotkey(kCtrlAlone);
        window.controller.hideSettings();
        window.controller.showSettings();
        hotkey->setFocus(Qt::TabFocusReason);
        // A case may leave the list recording, as the one with Return alone does. Escape ends
        // that, and the two assertions below confirm the clean start.
        press(hotkey, Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_TRUE(hotkey->hasFocus());
        ASSERT_FALSE(hotkey->isRecording());
        c.keys(hotkey);
        EXPECT_EQ(stored(), c.storedAfter);
        // The current row carries its hotkey as item data, so the box must show the same value as
        // the store holds.
        EXPECT_EQ(hotkey->itemData(hotkey->currentIndex()).toInt(), c.storedAfter);
        EXPECT_EQ(hotkey->isRecording(), c.recordingAfter);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (c.focusAfter)
            EXPECT_EQ(focused->objectName().toStdString(), c.focusAfter);
        else
            EXPECT_EQ(focused, hotkey);
    }
}

TEST_F(HotkeyComboBoxKeys, CtrlAloneIsRecordedOnItsRelease)
{
    ASSERT_NE(hotkey, nullptr);
    // Starts from Ctrl+K, because with Ctrl alone already stored the recording below would change
    // nothing that could be seen.
    window.settings.store->setMicHotkey(int(Qt::CTRL | Qt::Key_K));
    window.controller.hideSettings();
    window.controller.showSettings();
    hotkey->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(hotkey->currentText(), QStringLiteral("Ctrl+K"));
    press(hotkey, Qt::Key_Return);
    // Press and release are sent apart, to look at the state in between: holding Ctrl must neither
    // store anything nor end the recording.
    QTest::keyPress(hotkey, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(hotkey->isRecording()) << "Ctrl may still become Ctrl+letter";
    EXPECT_EQ(stored(), int(Qt::CTRL | Qt::Key_K));
    // Ctrl released with no letter in between settles it: Ctrl alone is the hotkey.
    QTest::keyRelease(hotkey, Qt::Key_Control);
    EXPECT_FALSE(hotkey->isRecording());
    EXPECT_EQ(stored(), kCtrlAlone);
    EXPECT_EQ(hotkey->currentText(), QStringLiteral("Ctrl"));
}

TEST_F(HotkeyComboBoxKeys, RecordingSaysSoAndEndsWhenTheFocusLeaves)
{
    ASSERT_NE(hotkey, nullptr);
    // The list already has the focus in this picture, so the difference from the next one comes
    // from recording and not from the ring.
    const QImage still = hotkey->grab().toImage();
    press(hotkey, Qt::Key_Return);
    ASSERT_TRUE(hotkey->isRecording());
    EXPECT_NE(hotkey->grab().toImage(), still) << "the box looks the same while recording";
    // Takes the focus away as a mouse click elsewhere would. Recording has to end with the old
    // hotkey kept.
    window.child("Settings_General_AutoLoginCheckBox")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(hotkey->isRecording());
    EXPECT_EQ(stored(), kCtrlAlone);
}

TEST_F(HotkeyComboBoxKeys, AClickOpensTheListAndEndsRecording)
{
    ASSERT_NE(hotkey, nullptr);
    press(hotkey, Qt::Key_Return);
    ASSERT_TRUE(hotkey->isRecording());
    QTest::mouseClick(hotkey, Qt::LeftButton, {}, hotkey->rect().center());
    QApplication::processEvents();
    EXPECT_TRUE(hotkey->isPopupVisible());
    EXPECT_FALSE(hotkey->isRecording());
    // Closed without choosing a row, so the stored hotkey has to be the one from before.
    hotkey->hidePopup();
    EXPECT_EQ(stored(), kCtrlAlone);
}

// Scale 2: the same walks on a display scaled by two, where the rows are laid out again.
class SettingsKeyboardAtScaleTwo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running. In an ordinary run at scale 1 these
        // tests are therefore skipped, and the rerun below is what plays them.
        if (!testsupport::onXDisplay() || qApp->devicePixelRatio() != 2.0)
            GTEST_SKIP()
                << "needs a display scaled by two (run again by SettingsKeyboard.UnderXvfbAtScaleTwo)";
    }
};

TEST_F(SettingsKeyboardAtScaleTwo, EveryPageWalksWithTabShowingTheFocus)
{
    expectEveryPageWalksWithTab();
}

TEST_F(SettingsKeyboardAtScaleTwo, TheHotkeyRecordsFromTheKeys)
{
    KeyboardSettings window(SettingsCategory::General);
    auto* hotkey = window.child<ui::settings::HotkeyComboBox>("Settings_General_MicHotkeysComboBox");
    ASSERT_NE(hotkey, nullptr);
    hotkey->setFocus(Qt::TabFocusReason);
    // Down without recording moves the focus on and stores nothing, which is why the focus is set
    // back before Return.
    press(hotkey, Qt::Key_Down);
    EXPECT_EQ(window.settings.store->micHotkey(), kCtrlAlone);
    hotkey->setFocus(Qt::TabFocusReason);
    press(hotkey, Qt::Key_Return);
    press(hotkey, Qt::Key_M);
    EXPECT_EQ(window.settings.store->micHotkey(), int(Qt::CTRL | Qt::Key_M));
}

TEST(SettingsKeyboard, UnderXvfbAtScaleTwo)
{
    // Runs the tests of the fixture above again on a virtual display. The filter doesn't match
    // this test's own name, so the rerun can't start another one.
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"),
        QStringLiteral("SettingsKeyboardAtScaleTwo.*"), 2, 120,
        QStringLiteral("the settings keys at scale 2") };
    // Gives the rerun the device pixel ratio of 2 that the fixture's SetUp asks for; with another
    // factor its tests would be skipped.
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

} // namespace
