/*
 * Drives the chat room settings page through real widgets and checks what it reports, first alone
 * and then with its controller and stores behind it. The page-only tests click or set a control
 * found by object name and watch the page's signals, mostly to prove that user input is reported
 * while programmatic setters are not. The controller tests call reload() first, so the page shows
 * the stored values, then click or type and read the result back from the stores. Both fixtures
 * show the page at a height of 2600 before a test body runs, because the clicks are aimed at
 * laid-out widgets.
 */
#include "tests/ui/settings/SettingsFixture.h"

#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"
#include "ui/settings/ChatRoomPage.h"
#include "ui/settings/ChatRoomPageController.h"
#include "ui/settings/SettingsPageKit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using ui::settings::ChatRoomPage;

// Searches the whole widget tree below the page, not just direct children. The result is null if
// the name is missing or belongs to a widget of another type, so a renamed control surfaces at the
// caller.
template <typename T>
T* chatRoomChild(QWidget* page, const char* name)
{
    return page->findChild<T*>(QLatin1String(name));
}

// The centre is taken from rect(), which is in the widget's own coordinates, so the widget must
// already have its final size. A disabled widget ignores the click.
void clickChatRoomControl(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Signal and setter are member pointers with the same bool signature, which lets one loop test
// every box without naming it.
struct BoxRow
{
    const char* objectName;
    void (ChatRoomPage::*signal)(bool);
    void (ChatRoomPage::*setter)(bool);
};

// The loop leaves each box flipped from where it began, so a row influences the rows after it and
// order matters.
const BoxRow kChatRoomBoxes[] = {
    { "Settings_ChatRoom_AutoPublishWebcam", &ChatRoomPage::automaticallyPublishVideoChanged,
        &ChatRoomPage::setAutomaticallyPublishVideo },
    { "Settings_ChatRoom_NotifyWhenMutedCheckBox", &ChatRoomPage::notifyWhenMutedChanged,
        &ChatRoomPage::setNotifyWhenMuted },
    { "Settings_ChatRoom_SpeakerAudioMuted", &ChatRoomPage::muteSpeakerOnRoomJoinChanged,
        &ChatRoomPage::setMuteSpeakerOnRoomJoin },
    { "Settings_ChatRoom_ZulPriorityForAutoOpenedVideo", &ChatRoomPage::zulPriorityForAutoOpenedVideosChanged,
        &ChatRoomPage::setZulPriorityForAutoOpenedVideos },
    { "Settings_ChatRoom_SomeoneViewsMyWebcam", &ChatRoomPage::someoneViewsMyWebcamFilterChanged,
        &ChatRoomPage::setSomeoneViewsMyWebcamFilter },
    { "Settings_ChatRoom_SomeoneStartsWebcam", &ChatRoomPage::someoneStartsWebcamFilterChanged,
        &ChatRoomPage::setSomeoneStartsWebcamFilter },
    { "Settings_ChatRoom_SomeoneEntersRoom", &ChatRoomPage::someoneEntersRoomFilterChanged,
        &ChatRoomPage::setSomeoneEntersRoomFilter },
    { "Settings_ChatRoom_SomeoneExitsRoom", &ChatRoomPage::someoneExitsRoomFilterChanged,
        &ChatRoomPage::setSomeoneExitsRoomFilter },
    { "Settings_ChatRoom_SomeoneFollowsRoom", &ChatRoomPage::someoneFollowsRoomFilterChanged,
        &ChatRoomPage::setSomeoneFollowsRoomFilter },
    // Last: turning it off dims "Auto view Zuls", which then takes no clicks.
    { "Settings_ChatRoom_AutoVideoCheckBox", &ChatRoomPage::autoOpenVideosChanged, &ChatRoomPage::setAutoOpenVideos },
};

class ChatRoomPageTest : public ::testing::Test
{
protected:
    ChatRoomPageTest()
    {
        page.resize(900, 700);
        page.show();
        // Every row must be on screen to be clicked: the scroll area would hide the lower ones.
        page.resize(900, 2600);
        // Delivers the pending resize and layout events, so that child geometry is settled before
        // the first click.
        QApplication::processEvents();
    }

    ChatRoomPage page;
};

TEST_F(ChatRoomPageTest, BoxClicksReportTheNewStateAndSettersNothing)
{
    page.setAutoOpenVideos(true); // keeps "Auto view Zuls" enabled
    for (const BoxRow& row : kChatRoomBoxes) {
        SCOPED_TRACE(row.objectName);
        auto* box = chatRoomChild<diduda::CheckBox>(&page, row.objectName);
        ASSERT_NE(box, nullptr);
        // A fresh spy per row, so signals from earlier rows cannot be counted here.
        QSignalSpy spy(&page, row.signal);
        const bool before = box->isChecked();
        clickChatRoomControl(box);
        ASSERT_EQ(spy.count(), 1);
        // takeFirst() also empties the spy, which the check for silent setters further down relies
        // on.
        EXPECT_EQ(spy.takeFirst().at(0).toBool(), !before);
        (page.*row.setter)(before);
        (page.*row.setter)(!before);
        // The click had already left the box at !before, so setting that value alone would change
        // nothing. Going to the old state first makes both setter calls real changes, and neither
        // may emit.
        EXPECT_EQ(box->isChecked(), !before);
        EXPECT_EQ(spy.count(), 0) << "setters are silent";
    }
}

TEST_F(ChatRoomPageTest, SizesAndCountsReportTheirValues)
{
    QSignalSpy sizes(&page, &ChatRoomPage::videoWindowSizeChanged);
    const char* const names[] = { "Settings_ChatRoom_VideoSizeSmall", "Settings_ChatRoom_VideoSizeMedium",
        "Settings_ChatRoom_VideoSizeLarge", "Settings_ChatRoom_VideoSizeHuge" };
    // The index in names doubles as the enum value: Small is 0 and Huge is 3. Reordering names
    // breaks the comparison with id.
    for (int id = 0; id < 4; ++id) {
        clickChatRoomControl(chatRoomChild<diduda::RadioButton>(&page, names[id]));
        ASSERT_EQ(sizes.count(), 1) << id;
        EXPECT_EQ(static_cast<int>(sizes.takeFirst().at(0).value<brevont::domain::DetachedVideoSize>()), id);
    }
    // Values just past either end of 0 to 3 are ignored, so Huge stays checked from the last click
    // of the loop above.
    for (int outside : { 4, -1 }) {
        page.setVideoWindowSize(static_cast<brevont::domain::DetachedVideoSize>(outside));
        EXPECT_TRUE(chatRoomChild<diduda::RadioButton>(&page, names[3])->isChecked()) << outside;
    }
    page.setVideoWindowSize(brevont::domain::DetachedVideoSize::Small);
    EXPECT_TRUE(chatRoomChild<diduda::RadioButton>(&page, names[0])->isChecked());
    // Covers the two rejected values and also the accepted change from Huge to Small.
    EXPECT_EQ(sizes.count(), 0);

    auto* count = chatRoomChild<diduda::ComboBox>(&page, "Settings_ChatRoom_AutoOpenedVideosCountComboBox");
    ASSERT_NE(count, nullptr);
    ASSERT_EQ(count->count(), 10);
    QSignalSpy counts(&page, &ChatRoomPage::autoOpenedVideosCountChanged);
    page.setAutoOpenedVideosCount(3);
    EXPECT_EQ(count->currentText(), QStringLiteral("3"));
    // The ten entries stand for 1 to 10, so 0 and 11 are the nearest values without one. Unlike
    // the video size, which keeps its old choice, the count then shows no selection.
    for (int outside : { 0, 11 }) {
        page.setAutoOpenedVideosCount(outside);
        EXPECT_EQ(count->currentIndex(), -1) << outside;
    }
    EXPECT_EQ(counts.count(), 0);
    // Emitting activated stands in for a user's pick without opening the popup. Index 2 must
    // arrive as 3, since the reported count is the index plus one.
    emit count->activated(2);
    emit count->activated(2);
    ASSERT_EQ(counts.count(), 2) << "the same entry again is reported again";
    EXPECT_EQ(counts.at(1).at(0).toInt(), 3);
}

TEST_F(ChatRoomPageTest, AutoOpenOffDimsTheCountAndDisablesZulPriority)
{
    auto* zul = chatRoomChild<diduda::CheckBox>(&page, "Settings_ChatRoom_ZulPriorityForAutoOpenedVideo");
    auto* count = chatRoomChild<diduda::ComboBox>(&page, "Settings_ChatRoom_AutoOpenedVideosCountComboBox");
    diduda::PlainText* label = nullptr;
    // The label is found by its visible text, so rewording it leaves the pointer null and fails
    // the assertion below.
    for (auto* text : page.findChildren<diduda::PlainText*>()) {
        if (text->text() == QStringLiteral("NUMBER OF VIDEOS TO SHOW WHEN YOU JOIN A ROOM"))
            label = text;
    }
    ASSERT_TRUE(zul && count && label);
    // Starting and ending with false exercises the change in both directions, whatever state the
    // page begins in.
    for (bool on : { false, true, false }) {
        page.setAutoOpenVideos(on);
        EXPECT_EQ(zul->isEnabled(), on);
        EXPECT_EQ(count->isEnabled(), on);
        EXPECT_EQ(label->textColor(), on ? ui::settings::sectionLabelColor() : ui::settings::faintTextColor());
    }
}

TEST_F(ChatRoomPageTest, HighlightWordsSplitAtCommasAndJoinWithout)
{
    auto* field = chatRoomChild<diduda::LineEdit>(&page, "Settings_ChatRoom_HighlightTextInput");
    ASSERT_NE(field, nullptr);
    QSignalSpy changed(&page, &ChatRoomPage::highlightWordsChanged);
    field->setText(QStringLiteral("a, b,,c"));
    // Empty parts are dropped but spaces are kept, hence " b". Trimming shows up only in the words
    // that the controller saves.
    EXPECT_EQ(page.highlightWords(), (QStringList { "a", " b", "c" }));
    page.setHighlightWords({ "x", "y" });
    EXPECT_EQ(field->text(), QStringLiteral("x,y"));
    // One report for setText and one for setHighlightWords: this setter does emit when the text
    // changes, unlike those of the boxes.
    EXPECT_EQ(changed.count(), 2);
    page.setHighlightWords({ "x", "y" });
    EXPECT_EQ(changed.count(), 2) << "no change, no report";
}

// Members are built in declaration order and destroyed in reverse, so settings exists before
// controller and outlives it. Keep that order.
class ChatRoomPageControllerTest : public ::testing::Test
{
protected:
    ChatRoomPageControllerTest()
    {
        page()->resize(900, 2600);
        page()->show();
        QApplication::processEvents();
    }
    QWidget* page() { return controller.page(); }

    settingsuitest::RealSettingsStore settings;
    ui::settings::ChatRoomPageController controller;
};

TEST_F(ChatRoomPageControllerTest, ReloadShowsTheStoresDefaults)
{
    controller.reload();
    EXPECT_TRUE(chatRoomChild<diduda::RadioButton>(page(), "Settings_ChatRoom_VideoSizeMedium")->isChecked());
    EXPECT_EQ(chatRoomChild<diduda::ComboBox>(page(), "Settings_ChatRoom_AutoOpenedVideosCountComboBox")->currentText(),
        QStringLiteral("3"));
    struct Expected
    {
        const char* name;
        bool on;
    };
    const Expected feed[] = { { "Settings_ChatRoom_SomeoneViewsMyWebcam", true },
        { "Settings_ChatRoom_SomeoneStartsWebcam", true }, { "Settings_ChatRoom_SomeoneEntersRoom", true },
        { "Settings_ChatRoom_SomeoneExitsRoom", false }, { "Settings_ChatRoom_SomeoneFollowsRoom", true },
        { "Settings_ChatRoom_AutoVideoCheckBox", true }, { "Settings_ChatRoom_ZulPriorityForAutoOpenedVideo", true },
        { "Settings_ChatRoom_NotifyWhenMutedCheckBox", true } };
    for (const Expected& e : feed)
        EXPECT_EQ(chatRoomChild<diduda::CheckBox>(page(), e.name)->isChecked(), e.on) << e.name;
    // The filter is a bit mask: viewing 1, starting 2, entering 4, exiting 8, following 16. With
    // only exiting off, 1 + 2 + 4 + 16 = 23.
    EXPECT_EQ(static_cast<int>(settings.feedFilter->filter()), 23) << "reloading stores nothing";
}

TEST_F(ChatRoomPageControllerTest, FeedClicksFlipTheirBit)
{
    controller.reload();
    // Attached after reload(), so only changes caused by the clicks are counted.
    QSignalSpy changed(settings.feedFilter.get(), &core::rooms::SystemMessagesFilter::filterChanged);
    struct Step
    {
        const char* name;
        int filterAfter;
    };
    // Steps build on each other from 23: exiting on gives 31, viewing off 30, following off 14,
    // exiting off 6. What remains is starting and entering, 2 + 4, which shows that a click leaves
    // the other bits alone.
    const Step steps[] = { { "Settings_ChatRoom_SomeoneExitsRoom", 31 }, { "Settings_ChatRoom_SomeoneViewsMyWebcam", 30 },
        { "Settings_ChatRoom_SomeoneFollowsRoom", 14 }, { "Settings_ChatRoom_SomeoneExitsRoom", 6 } };
    for (const Step& s : steps) {
        clickChatRoomControl(chatRoomChild<diduda::CheckBox>(page(), s.name));
        EXPECT_EQ(static_cast<int>(settings.feedFilter->filter()), s.filterAfter) << s.name;
    }
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(ChatRoomPageControllerTest, AutoOpenIsStoredAndShownBack)
{
    controller.reload();
    auto* autoOpen = chatRoomChild<diduda::CheckBox>(page(), "Settings_ChatRoom_AutoVideoCheckBox");
    auto* zul = chatRoomChild<diduda::CheckBox>(page(), "Settings_ChatRoom_ZulPriorityForAutoOpenedVideo");
    clickChatRoomControl(autoOpen);
    EXPECT_FALSE(settings.store->autoOpenVideosInChatRoom());
    EXPECT_FALSE(zul->isEnabled());
    clickChatRoomControl(autoOpen);
    EXPECT_TRUE(settings.store->autoOpenVideosInChatRoom());
    EXPECT_TRUE(zul->isEnabled());
    clickChatRoomControl(chatRoomChild<diduda::RadioButton>(page(), "Settings_ChatRoom_VideoSizeHuge"));
    // The store holds the size as a plain integer, where 3 is Huge.
    EXPECT_EQ(settings.store->detachedVideoWindowSize(), 3);
}

TEST_F(ChatRoomPageControllerTest, HighlightWordsAreSavedAtCloseOrAfterTyping)
{
    controller.reload();
    auto* field = chatRoomChild<diduda::LineEdit>(page(), "Settings_ChatRoom_HighlightTextInput");
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral(" cat ,, dog"));
    EXPECT_TRUE(settings.highlighter->words().isEmpty()) << "not while typing";
    // Closing saves the pending words at once instead of waiting for the typing delay.
    controller.close();
    EXPECT_EQ(settings.highlighter->words(), (QStringList { "cat", "dog" })) << "trimmed, empty part dropped";

    QTest::keyClicks(field, QStringLiteral(",owl"));
    // Typing after close() still schedules a save, and right after the keystrokes the store must
    // hold the old words. The wait below keeps the event loop running so the delayed save can
    // happen, with 10 s as a generous upper limit.
    EXPECT_EQ(settings.highlighter->words(), (QStringList { "cat", "dog" }));
    // 3 s after the last keystroke.
    QTRY_COMPARE_WITH_TIMEOUT(settings.highlighter->words(), (QStringList { "cat", "dog", "owl" }), 10000);
}

} // namespace
