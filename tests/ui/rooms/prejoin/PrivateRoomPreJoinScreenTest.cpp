// The private-room pre-join screen: the shared local preview taken and given back in pairs, silent
// setters, option signals, texts from stored values.

#include "ui/rooms/prejoin/PrivateRoomPreJoinScreen.h"
#include "core/Core.h"
#include "core/video/VideoViewerManager.h"
#include "core/video/Viewer.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "support/Shots.h"
#include "ui/video/PreviewBroadcasterViewerWidget.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

using ui::rooms::PrivateRoomPreJoinScreen;

// Exercises the pre-join screen without its controller, so the tests play that part: they push
// data and states in through setters and watch the signals that come out. The core is published
// with nothing but a video viewer manager, which hands out one local preview and counts its
// holders; the tests read that count to see whether screens take and release it correctly. A last
// test renders the screen and judges it by its pixels and shown texts. Every test starts with a
// new core and a count of zero.
class PrivateRoomPreJoinScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        viewers_ = std::make_shared<core::video::VideoViewerManager>();
        // init() has to come before instance() is used, and the services are published before a
        // test makes its first screen, which needs the viewer manager for its preview.
        core::Core::init();
        core::Core::Services services;
        services.videoViewerManager = viewers_;
        core::Core::instance()->publish(services);
    }
    // The core is destroyed after each test, but the fixture still holds the viewer manager until
    // it is destroyed itself.
    void TearDown() override { core::Core::destroy(); }

    static diduda::CheckBox* option(PrivateRoomPreJoinScreen& screen, const char* accessibleName)
    {
        for (auto* box : screen.findChildren<diduda::CheckBox*>())
            if (box->accessibleName() == QLatin1String(accessibleName))
                return box;
        return nullptr;
    }

    static PrivateRoomPreJoinScreen::Data fixtureData()
    {
        PrivateRoomPreJoinScreen::Data data;
        // The name carries tags and an apostrophe, so a label that treated it as rich text would
        // show something else.
        data.roomName = QStringLiteral("<b>carol's corner</b>");
        data.ownerName = QStringLiteral("carol");
        data.nickname = QStringLiteral("alice");
        QPixmap avatar(65, 65);
        // The flat purple fill lets the picture be found later by counting pixels of that colour.
        avatar.fill(QColor("#9B51E0"));
        data.avatar = avatar;
        data.joinWithVideo = true;
        data.dontShowAgain = true;
        return data;
    }

    std::shared_ptr<core::video::VideoViewerManager> viewers_;
};

TEST_F(PrivateRoomPreJoinScreenTest, LocalPreviewIsTakenAndGivenBackInPairs)
{
    {
        PrivateRoomPreJoinScreen screen;
        auto* preview = screen.findChild<ui::video::PreviewBroadcasterViewerWidget*>();
        ASSERT_NE(preview, nullptr);
        screen.setPreviewVisible(true);
        // The repeated calls matter: a screen must take the preview once and give it back once,
        // however often it is told the same thing. Otherwise the count would read 2 here or drop
        // too far below.
        screen.setPreviewVisible(true);
        EXPECT_EQ(viewers_->localPreviewCount(), 1);
        ASSERT_NE(preview->viewer(), nullptr);
        // The local preview's viewer carries the user id -1.
        EXPECT_EQ(preview->viewer()->userId(), -1);
        screen.setPreviewVisible(false);
        screen.setPreviewVisible(false);
        EXPECT_EQ(viewers_->localPreviewCount(), 0);
        EXPECT_EQ(preview->viewer(), nullptr);
        // The preview is left on when the block ends, so the count of 0 checked next can only come
        // from the screen's destructor.
        screen.setPreviewVisible(true);
    }
    EXPECT_EQ(viewers_->localPreviewCount(), 0) << "destroying the screen gives the preview back";
    EXPECT_EQ(viewers_->localPreviewViewer(), nullptr);

    // Two holders share one preview.
    PrivateRoomPreJoinScreen first;
    PrivateRoomPreJoinScreen second;
    first.setPreviewVisible(true);
    second.setPreviewVisible(true);
    EXPECT_EQ(viewers_->localPreviewCount(), 2);
    first.setPreviewVisible(false);
    // One holder is left at this point, so the shared viewer must survive the first screen's
    // release and go only with the second.
    EXPECT_NE(viewers_->localPreviewViewer(), nullptr);
    second.setPreviewVisible(false);
    EXPECT_EQ(viewers_->localPreviewViewer(), nullptr);
    // This release has no matching take. The count must stay at 0 and not become negative, which
    // would upset the next holder.
    viewers_->releaseLocalPreview();
    EXPECT_EQ(viewers_->localPreviewCount(), 0);
}

TEST_F(PrivateRoomPreJoinScreenTest, SettersAreSilentAndClicksReport)
{
    PrivateRoomPreJoinScreen screen;
    screen.resize(700, 700);
    screen.show();
    QSignalSpy video(&screen, &PrivateRoomPreJoinScreen::joinWithVideoClicked);
    QSignalSpy mute(&screen, &PrivateRoomPreJoinScreen::muteMyMicClicked);
    QSignalSpy dontShow(&screen, &PrivateRoomPreJoinScreen::dontShowAgainClicked);
    QSignalSpy join(&screen, &PrivateRoomPreJoinScreen::joinClicked);
    QSignalSpy back(&screen, &PrivateRoomPreJoinScreen::backClicked);
    // The spies are already listening when the data turns boxes on and the next line turns one off
    // again. A setter that reported this as a click would have the program store its own values as
    // the user's.
    screen.setData(fixtureData());
    screen.setJoinWithVideoChecked(false);
    screen.setUserCount(0);
    EXPECT_EQ(video.count() + mute.count() + dontShow.count(), 0);

    auto* muteOption = option(screen, "Mute My Mic (pre-join screen)");
    ASSERT_NE(muteOption, nullptr);
    // The data leaves mute off, so a click reports true. "Don't show again" was set on by the
    // data, and its click reports false.
    muteOption->click();
    ASSERT_EQ(mute.count(), 1);
    EXPECT_TRUE(mute.at(0).at(0).toBool());
    option(screen, "Don't Show Again (pre-join screen)")->click();
    ASSERT_EQ(dontShow.count(), 1);
    EXPECT_FALSE(dontShow.at(0).at(0).toBool());

    // Clicking each button once must give one join and one back, which also shows that no other
    // button sends either signal.
    for (auto* button : screen.findChildren<diduda::FlatButton*>())
        button->click();
    EXPECT_EQ(join.count(), 1);
    EXPECT_EQ(back.count(), 1);
    // The key goes to the screen itself and not to a button. It has to count as joining, which
    // raises the join count from 1 to 2.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
    QApplication::sendEvent(&screen, &enter);
    EXPECT_EQ(join.count(), 2);

    screen.setControlsDisabled(true);
    for (auto* button : screen.findChildren<diduda::FlatButton*>())
        EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(muteOption->isEnabled());
}

TEST_F(PrivateRoomPreJoinScreenTest, TextsComeFromStoredValues)
{
    PrivateRoomPreJoinScreen screen;
    screen.setData(fixtureData());
    screen.setUserCount(0);
    QEvent change(QEvent::LanguageChange);
    // The event makes the screen write its texts again. The owner, the count and the room's name
    // must still be there afterwards, so they have to come from kept values and not from what was
    // last passed in.
    QApplication::sendEvent(&screen, &change);
    QStringList texts;
    for (auto* label : screen.findChildren<diduda::PlainText*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Owner: carol")));
    EXPECT_TRUE(texts.contains(QStringLiteral("0 user(s) currently in the room")));
    EXPECT_TRUE(texts.contains(QStringLiteral("<b>carol's corner</b>")));
    // Every label is checked and not only the room's name, because each could come to hold text
    // that another user chose.
    for (auto* label : screen.findChildren<diduda::PlainText*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
}

TEST_F(PrivateRoomPreJoinScreenTest, Shots)
{
    // The fonts are registered before the screen is made, so its text is measured and drawn with
    // them.
    testsupport::registerBundledFonts();
    PrivateRoomPreJoinScreen screen;
    PrivateRoomPreJoinScreen::Data data = fixtureData();
    data.roomName = QStringLiteral("carol's corner");
    // Video is off in this half so that the own picture is shown; the second half turns the
    // preview on and expects the picture to be gone.
    data.joinWithVideo = false;
    screen.setData(data);
    screen.setUserCount(3);
    screen.resize(700, 720);
    screen.show();
    EXPECT_TRUE(testsupport::waitUntilStill(&screen));
    const QImage avatarShot = testsupport::loadShot(testsupport::saveShot(&screen, QStringLiteral("pre_join_avatar")));
    ASSERT_FALSE(avatarShot.isNull());
    // Name, owner, count, the own picture (no preview), the three options and the two buttons.
    const QStringList texts = testsupport::shownTexts(&screen);
    for (const QString& text : { QStringLiteral("carol's corner"), QStringLiteral("Owner: carol"),
             QStringLiteral("3 user(s) currently in the room"), QStringLiteral("Join with video"),
             QStringLiteral("Mute my microphone"), QString::fromUtf16(u"Don\u2019t show this room preview again"),
             QStringLiteral("Cancel"), QStringLiteral("Join Room") })
        EXPECT_TRUE(texts.contains(text)) << "lacks " << text.toStdString() << " in " << texts.join('|').toStdString();
    EXPECT_FALSE(screen.isPreviewShown());
    int purple = 0;
    // Each pixel adds 1 when it is purple within a small tolerance. The source picture has 65 x 65
    // = 4225 pixels, so the limit of 1600 still holds if its edges are cut or blended.
    for (int y = 0; y < avatarShot.height(); ++y)
        for (int x = 0; x < avatarShot.width(); ++x)
            purple += testsupport::sameColour(avatarShot.pixelColor(x, y), QColor("#9B51E0"), 6);
    EXPECT_GT(purple, 40 * 40) << "the own picture";
    // Only "don't show again" is on (the data's), video off and the microphone not muted.
    int checkedBoxes = 0;
    // isChecked() adds 1 for each ticked box, so a total of 1 together with the check of the named
    // box rules out the other two.
    for (auto* box : screen.findChildren<diduda::CheckBox*>())
        checkedBoxes += box->isChecked();
    EXPECT_EQ(checkedBoxes, 1);
    ASSERT_NE(option(screen, "Don't Show Again (pre-join screen)"), nullptr);
    EXPECT_TRUE(option(screen, "Don't Show Again (pre-join screen)")->isChecked());

    // The box is ticked and disabled, a state the setters must be able to hold together: disabling
    // may not clear the tick.
    screen.setJoinWithVideoChecked(true);
    screen.setJoinWithVideoEnabled(false);
    screen.setPreviewVisible(true);
    screen.showCamIsAlreadySharedMessage(
        QStringLiteral("You are already publishing your webcam in the Lounge"));
    EXPECT_TRUE(testsupport::waitUntilStill(&screen));
    const QImage previewShot
        = testsupport::loadShot(testsupport::saveShot(&screen, QStringLiteral("pre_join_preview_already_publishing")));
    ASSERT_FALSE(previewShot.isNull());
    // The preview instead of the picture, the notice under the disabled video option.
    EXPECT_TRUE(screen.isPreviewShown());
    EXPECT_TRUE(testsupport::shownTexts(&screen).contains(QStringLiteral("You are already publishing your webcam in the Lounge")));
    // The same count must now be exactly zero, so even a strip of the picture left beside or
    // behind the preview would fail.
    int purpleLeft = 0;
    for (int y = 0; y < previewShot.height(); ++y)
        for (int x = 0; x < previewShot.width(); ++x)
            purpleLeft += testsupport::sameColour(previewShot.pixelColor(x, y), QColor("#9B51E0"), 6);
    EXPECT_EQ(purpleLeft, 0) << "the picture gives way to the preview";
    int disabledVideo = 0;
    // The condition is worked out first and then added as 0 or 1, so only boxes that are both
    // disabled and ticked are counted.
    for (auto* box : screen.findChildren<diduda::CheckBox*>())
        disabledVideo += !box->isEnabled() && box->isChecked();
    EXPECT_EQ(disabledVideo, 1) << "join with video: on and not changeable";
}

} // namespace
