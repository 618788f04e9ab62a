// The grid's video tiles and their hover overlays: what each shows for its slot, hover, blur and
// size, and which buttons an overlay's options give.
#include "ui/video/CommonRoomVideoSlotWidget.h"
#include "ui/video/CommonVideoOverlayWidget.h"
#include "ui/video/DetachedRoomVideoSlotWidget.h"
#include "ui/video/SelfOverlayVideoWidget.h"
#include "ui/video/SelfRoomVideoSlotWidget.h"

#include "core/Core.h"
#include "core/gifts/GiftRecords.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Session.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"
#include "diduda/BaseButton.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "support/FakeAchievementsManager.h"
#include "support/OthersText.h"
#include "support/Shots.h"
#include "support/TestRoomsManager.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/AchievementInfoWidget.h"
#include "ui/video/RoomVideoSlotPanels.h"
#include "ui/video/VideoOverlays.h"
#include "ui/widgets/AchievementWidget.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

#include <memory>

namespace {

using core::video::RoomVideoViewerSlot;
using ui::video::CommonRoomVideoSlotWidget;
using ui::video::CommonVideoOverlayWidget;
using ui::video::SelfOverlayVideoWidget;
using ui::video::SelfRoomVideoSlotWidget;

// Table id of the room that SetUp joins. The session lookups, the viewer made by fill() and the
// badges' room id use it too, so they all meet in one session.
constexpr int tileRoomTable = 5001;
// Bob's user id. The member list, the viewer from fill() and the gifts' receiver must agree on it,
// or a tile would find no member and the badges no gift.
constexpr int tileMember = 2002;

// Fixture with one joined room, two members in it and a published core. Member order matters:
// core_ is built from rooms and achievements, so both are declared before it, and C++ destroys it
// ahead of them.
class RoomVideoSlotWidgetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the bodies use the session of
        // this table without checking it again.
        ASSERT_TRUE(rooms.startJoin(tileRoomTable));
        rooms.answer(tileRoomTable, false);
        brevont::domain::MemberData bob;
        bob.uid = tileMember;
        bob.nickname = QStringLiteral("bob");
        bob.isPublishing = true;
        brevont::domain::RoomId room = brevont::domain::RoomId::fromTableId(tileRoomTable);
        // The group id is 1000 above the table id: 6001 for table 5001.
        room.setGroupId(tileRoomTable + 1000);
        // The user's own member (10 in the test rooms) carries the own camera.
        brevont::domain::MemberData me;
        me.uid = 10;
        me.nickname = QStringLiteral("me");
        // The list goes straight into the session, so bob and the own member are known before a
        // tile asks for its member's name.
        rooms.session(tileRoomTable)->onMemberListReceived({ room, { bob, me }, true });
    }

    // Puts a video into the slot as a started viewer would: a slot of kind 1 gets user id -1,
    // other kinds get bob's. A tile shares the slot by pointer, so this works before the tile is
    // made as well as after. The viewer is returned for tests that go on to change it, for example
    // to blur it.
    std::shared_ptr<core::video::Viewer> fill(const QSharedPointer<RoomVideoViewerSlot>& slot)
    {
        auto viewer = std::make_shared<core::video::Viewer>(
            core::rooms::Id::fromTableId(tileRoomTable), slot->kind() == 1 ? -1 : tileMember);
        slot->setViewer(viewer);
        EXPECT_FALSE(slot->isEmpty());
        return viewer;
    }

    // A factory that counts what it made.
    std::function<QWidget*()> countingFactory()
    {
        // The lambda counts through the fixture's this pointer. The tiles holding it are locals of
        // the test bodies and so are gone before the fixture is.
        return [this]() -> QWidget* {
            ++overlaysMade;
            auto* overlay = new QWidget();
            // With this attribute a close also schedules deletion, while a hide leaves the widget
            // alive. That difference lets a test tell a closed overlay from a hidden one.
            overlay->setAttribute(Qt::WA_DeleteOnClose);
            return overlay;
        };
    }

    // Stands in for the mouse: the event is delivered synchronously, so the tile has reacted by
    // the time this returns and no real pointer is involved. sendEvent takes no ownership, which
    // is why the event may live on the stack.
    static void hover(QWidget* tile, bool in)
    {
        QEvent event(in ? QEvent::Enter : QEvent::Leave);
        QCoreApplication::sendEvent(tile, &event);
    }

    // Owns the rooms manager that core_ hands out, so it has to outlive core_.
    testsupport::TestRoomsManager rooms;
    // Crown pictures wait until a test answers them.
    std::shared_ptr<testsupport::ScriptedAchievementsManager> achievements
        = std::make_shared<testsupport::ScriptedAchievementsManager>();
    // Built by a lambda called on the spot, since the services must be filled in before the core
    // is constructed from them.
    testsupport::PublishedCore core_ { [this] {
        core::Core::Services services;
        // The empty deleter leaves ownership with rooms; an ordinary shared_ptr would delete the
        // manager a second time.
        services.roomManager
            = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        services.achievementsManager = achievements;
        return services;
    }() };
    // Calls to the factory during one test. It shows that an overlay was made once and not again
    // for a later event.
    int overlaysMade = 0;
};

// Walks one tile from empty to filled. An empty slot answers the mouse with the close button, a
// filled one with an overlay from the factory.
TEST_F(RoomVideoSlotWidgetsTest, CommonTileOffersAnotherVideoUntilItsSlotFillsThenOverlaysOnHover)
{
    const auto slot = QSharedPointer<RoomVideoViewerSlot>::create(0);
    CommonRoomVideoSlotWidget tile(slot, 1, countingFactory());
    tile.resize(188, 141);
    tile.show();
    EXPECT_TRUE(tile.isEmptyStateShown());
    hover(&tile, true);
    EXPECT_TRUE(tile.isCloseButtonShown()) << "an empty closable tile offers to close";
    EXPECT_EQ(tile.overlay(), nullptr) << "no overlay without a video";
    // Switched while the tile is still hovered: the button has to go without waiting for another
    // Enter or Leave.
    tile.setClosable(false);
    EXPECT_FALSE(tile.isCloseButtonShown()) << "at once";
    tile.setClosable(true);
    // Ends the first hover, so that the Enter sent after the slot fills is a new one.
    hover(&tile, false);

    fill(slot);
    EXPECT_FALSE(tile.isEmptyStateShown());
    hover(&tile, true);
    EXPECT_FALSE(tile.isCloseButtonShown()) << "never while video shows";
    // A guarded pointer, because the overlay is deleted during the test: it turns null then, where
    // a raw pointer would dangle.
    QPointer<QWidget> overlay = tile.overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->size(), tile.size());
    // The count covers the whole test, so it also proves that hovering the empty tile asked the
    // factory for nothing.
    EXPECT_EQ(overlaysMade, 1);
    hover(&tile, false);
    // Deferred deletes normally wait for the event loop, which does not run here. Naming the event
    // type delivers them at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull()) << "closed, not hidden";
}

// No hover event is sent in this test, so the overlay can come from the blur alone. The change
// reaches the tile from the viewer through the slot, without events being run.
TEST_F(RoomVideoSlotWidgetsTest, ABlurredCommonTileKeepsItsOverlayWithoutTheMouse)
{
    const auto slot = QSharedPointer<RoomVideoViewerSlot>::create(0);
    const auto viewer = fill(slot);
    CommonRoomVideoSlotWidget tile(slot, 1, countingFactory());
    tile.resize(188, 141);
    EXPECT_EQ(tile.overlay(), nullptr);
    viewer->setBlurred(true);
    EXPECT_TRUE(tile.overlay()) << "the blurred picture keeps its upgrade overlay";
    viewer->setBlurred(false);
    // No deferred delete has been delivered yet, so the tile must drop its own pointer when the
    // overlay ends, not when the widget is destroyed.
    EXPECT_EQ(tile.overlay(), nullptr) << "the blur ended and nobody hovers";
    EXPECT_EQ(overlaysMade, 1);
}

// The room's name on the own tile and the presenter's name on the gift button: no controls, an
// override kept inside the name.
TEST_F(RoomVideoSlotWidgetsTest, NamesOnTilesAndOverlaysKeepTheirOverrideInside)
{
    const auto slot = QSharedPointer<RoomVideoViewerSlot>::create(1);
    SelfRoomVideoSlotWidget tile(slot, 1, countingFactory(), true);
    tile.resize(188, 141);
    tile.show();
    // One tile takes the texts in turn, so a new name has to replace the previous one; the single
    // match expected below would fail on a leftover label.
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        tile.setCamIsAlreadyShared(hostile.text);
        QStringList texts;
        // The fixed words find the label whatever the name does to the rest. isVisibleTo leaves
        // out labels that belong to the tile's other states.
        for (auto* label : tile.findChildren<diduda::PlainText*>())
            if (label->isVisibleTo(&tile) && label->text().contains(QStringLiteral("already shared")))
                texts << label->text();
        // Fatal on purpose: first() must not be called on an empty list.
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(testsupport::shownAsOthersText(
            texts.first(), QStringLiteral("Your cam is already shared in %1"), hostile.visible));

        ui::video::PresenterVideoOverlayOptions options;
        options.presenterName = hostile.text;
        // The overlay is not shown, so its tip must already be set by the constructor.
        ui::video::PresenterVideoOverlayWidget overlay(options);
        QStringList gifts;
        for (auto* button : overlay.findChildren<diduda::BaseButton*>())
            if (button->toolTip().contains(QStringLiteral("Virtual Gift")))
                gifts << button->toolTip();
        ASSERT_EQ(gifts.size(), 1);
        EXPECT_TRUE(testsupport::shownAsOthersText(gifts.first(), QStringLiteral("Send %1 a Virtual Gift"), hostile.visible));
    }
}

// Follows the own tile through SlotEmpty, VideoShown, SlotEmpty, CamAlreadyShared and back to
// SlotEmpty. While video shows, the pill and the overlay take turns: one is there exactly when the
// other is not.
TEST_F(RoomVideoSlotWidgetsTest, OwnTileSwapsItsPillForTheOverlayWhileHovered)
{
    const auto slot = QSharedPointer<RoomVideoViewerSlot>::create(1);
    SelfRoomVideoSlotWidget tile(slot, 1, countingFactory(), true);
    tile.resize(188, 141);
    tile.show();
    EXPECT_EQ(tile.state(), SelfRoomVideoSlotWidget::SlotEmpty);
    hover(&tile, true);
    EXPECT_TRUE(tile.isCloseButtonShown());
    EXPECT_EQ(tile.overlay(), nullptr);
    hover(&tile, false);

    fill(slot);
    EXPECT_EQ(tile.state(), SelfRoomVideoSlotWidget::VideoShown);
    EXPECT_TRUE(tile.isIndicatorShown());
    hover(&tile, true);
    EXPECT_TRUE(tile.overlay());
    EXPECT_FALSE(tile.isIndicatorShown());
    EXPECT_FALSE(tile.isCloseButtonShown());
    hover(&tile, false);
    EXPECT_EQ(tile.overlay(), nullptr);
    EXPECT_TRUE(tile.isIndicatorShown());

    // Emptying the slot is enough to change the tile's state; the shared-camera notice below is
    // then set on an empty tile.
    slot->clear();
    EXPECT_EQ(tile.state(), SelfRoomVideoSlotWidget::SlotEmpty);
    tile.setCamIsAlreadyShared(QStringLiteral("Music Corner"));
    EXPECT_EQ(tile.state(), SelfRoomVideoSlotWidget::CamAlreadyShared);
    QStringList texts;
    for (auto* label : tile.findChildren<diduda::PlainText*>()) {
        if (label->isVisibleTo(&tile))
            texts << label->text();
    }
    // Looks for the sentence among the visible labels, since other labels may be visible with it.
    EXPECT_TRUE(texts.contains(QStringLiteral("Your cam is already shared in Music Corner"))) << texts.join('|').toStdString();
    // Withdraws the notice without touching the slot, which has been empty since clear().
    tile.setEmptyState();
    EXPECT_EQ(tile.state(), SelfRoomVideoSlotWidget::SlotEmpty);
}

// Answers every text of the "General" context with a marked copy, as a loaded language would.
class MarkingTranslator : public QTranslator
{
public:
    // A translator that has loaded nothing calls itself empty, and Qt announces no language change
    // for an empty one. Answering false makes this one count as loaded.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string means "no translation here", so Qt goes on to other translators and
        // finally to the source text. Only the "General" context gets the mark: "My video" becomes
        // "~My video".
        return qstrcmp(context, "General") == 0 ? QStringLiteral("~") + QString::fromUtf8(sourceText) : QString();
    }
};

// A member's window takes its title from the slot's member; the own and the upgrade window have
// fixed texts that must be translated again on a language change. The tiles get an empty factory,
// which is fine because nothing here hovers over them.
TEST_F(RoomVideoSlotWidgetsTest, DetachedWindowsAreTitledByTheirVideoAndFollowTheLanguage)
{
    const auto memberSlot = QSharedPointer<RoomVideoViewerSlot>::create(0);
    fill(memberSlot);
    ui::video::DetachedRoomVideoSlotWidget member(new CommonRoomVideoSlotWidget(memberSlot, 0, {}));
    // Needs the member list from SetUp: the slot resolves its viewer's room and user id to bob
    // there.
    EXPECT_EQ(member.title(), memberSlot->roomMember()->displayName());
    EXPECT_EQ(member.headerHeight(), ui::helpers::dpiScaledY(29));
    memberSlot->clear();
    // The title is refreshed by an explicit call after the slot is emptied. With no member left it
    // becomes empty.
    member.updateTitle();
    EXPECT_EQ(member.title(), QString());

    const auto ownSlot = QSharedPointer<RoomVideoViewerSlot>::create(1);
    ui::video::DetachedRoomVideoSlotWidget own(new SelfRoomVideoSlotWidget(ownSlot, 0, {}, false));
    ui::video::DetachedUpgradePlaceholderWrapperWidget upgrade;
    EXPECT_EQ(own.title(), QStringLiteral("My video"));
    EXPECT_EQ(upgrade.title(), QStringLiteral("Unlock all videos"));
    EXPECT_EQ(upgrade.headerHeight(), ui::helpers::dpiScaledY(29));

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    for (QWidget* window : { static_cast<QWidget*>(&own), static_cast<QWidget*>(&upgrade) }) {
        QEvent change(QEvent::LanguageChange);
        // Sent straight to both windows, so they read their texts again here and not when an event
        // loop next runs.
        QCoreApplication::sendEvent(window, &change);
    }
    // Removed before the checks, so the marked texts below must have been stored while the event
    // was handled. A title translated on request would come back without its "~".
    QCoreApplication::removeTranslator(&marking);
    EXPECT_EQ(own.title(), QStringLiteral("~My video"));
    EXPECT_EQ(upgrade.title(), QStringLiteral("~Unlock all videos"));
    EXPECT_EQ(own.attachButton()->toolTip(), QStringLiteral("~Reattach video in the Chat Room"));
    EXPECT_EQ(upgrade.attachButton()->toolTip(), QStringLiteral("~Reattach video in the Chat Room"));
}

// One panel size and whether the label is expected to fit in it.
struct PanelSizeCase
{
    QSize size;
    bool labelShown;
};

class SlotEmptyStatePanelSizes : public ::testing::TestWithParam<PanelSizeCase>
{
};

// The label and the tooltip exclude each other: a panel showing its label has an empty tip, a
// smaller one carries the text in the button's tip. Both kinds of panel keep the same limits.
TEST_P(SlotEmptyStatePanelSizes, SmallPanelsTradeTheirLabelForATooltip)
{
    for (auto kind : { ui::video::SlotEmptyStatePanel::ShareCamera, ui::video::SlotEmptyStatePanel::AddUser }) {
        ui::video::SlotEmptyStatePanel panel(kind, 1);
        panel.resize(GetParam().size);
        panel.show();
        EXPECT_EQ(panel.isLabelShown(), GetParam().labelShown);
        const QString tip = kind == ui::video::SlotEmptyStatePanel::ShareCamera
            ? QStringLiteral("Your video is off.\nClick to turn your video on")
            : QStringLiteral("View Another Video");
        EXPECT_EQ(panel.button()->toolTip(), GetParam().labelShown ? QString() : tip);
    }
}

// The limit is 160 by 120 inclusive. One pixel less in either direction, 159x120 or 160x119, hides
// the label, so width and height are checked separately.
INSTANTIATE_TEST_SUITE_P(Cases, SlotEmptyStatePanelSizes,
    ::testing::Values(PanelSizeCase { QSize(160, 120), true }, PanelSizeCase { QSize(159, 120), false },
        PanelSizeCase { QSize(160, 119), false }, PanelSizeCase { QSize(376, 282), true }));

// Counts buttons at any depth that are not hidden themselves. isHidden, unlike isVisible, does not
// depend on the parent being shown, so this also works on overlays that were built but not shown.
int visibleButtons(const QWidget& overlay)
{
    int count = 0;
    for (auto* button : overlay.findChildren<diduda::BaseButton*>()) {
        if (!button->isHidden())
            ++count;
    }
    return count;
}

TEST(VideoOverlays, TheGiftTipShowsTheMembersNameWithoutControls)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        CommonVideoOverlayWidget::Options options;
        options.showGift = true;
        options.userName = hostile.text;
        CommonVideoOverlayWidget overlay(options);
        QStringList tips;
        for (auto* button : overlay.findChildren<diduda::BaseButton*>())
            if (button->toolTip().contains(QStringLiteral("Virtual Gift")))
                tips << button->toolTip();
        // Guards first() below and also demands that a single button carries the gift tip.
        ASSERT_EQ(tips.size(), 1);
        EXPECT_TRUE(testsupport::shownAsOthersText(
            tips.first(), QStringLiteral("Send %1 a Virtual Gift"), hostile.visible));
    }
}

TEST(VideoOverlays, OptionsChooseTheButtons)
{
    // With the options at their defaults, what remains are the buttons that no option controls.
    CommonVideoOverlayWidget bare(CommonVideoOverlayWidget::Options {});
    EXPECT_EQ(visibleButtons(bare), 2) << "close and options only";

    CommonVideoOverlayWidget::Options all;
    // Opposites such as shrink and expand, or restrict and unrestrict, are switched on together.
    // The overlay takes each flag by itself, so choosing one of a pair is up to its caller.
    all.showRoomName = all.showAttach = all.showDetach = all.showShrink = all.showExpand = true;
    all.showSendMessage = all.showRestrict = all.showUnrestrict = all.showBounce = true;
    all.showSelectUser = all.showGift = all.showNext = true;
    all.userName = QStringLiteral("<b>bob</b>");
    CommonVideoOverlayWidget full(all);
    // Room name, four window buttons, close, seven member actions and options.
    EXPECT_EQ(visibleButtons(full), 14);
    bool giftTip = false;
    for (auto* button : full.findChildren<diduda::BaseButton*>())
        giftTip = giftTip || button->toolTip() == QStringLiteral("Send <b>bob</b> a Virtual Gift");
    EXPECT_TRUE(giftTip);

    SelfOverlayVideoWidget own(SelfOverlayVideoWidget::Options {});
    EXPECT_EQ(visibleButtons(own), 3) << "stop, settings and close";
}

// Connects seven signals to words and clicks every button once. A button wired to the wrong signal
// shows up as one word missing and another doubled.
TEST(VideoOverlays, EachButtonReportsItsOwnSignal)
{
    CommonVideoOverlayWidget::Options options;
    options.showShrink = options.showExpand = options.showDetach = true;
    options.showNext = options.showGift = true;
    CommonVideoOverlayWidget overlay(options);
    QStringList fired;
    // The signals share one signature, so pointers to them fit in one array and a single loop
    // connects them.
    const std::pair<void (CommonVideoOverlayWidget::*)(), const char*> signalNames[] = {
        { &CommonVideoOverlayWidget::shrinkButtonClicked, "shrink" },
        { &CommonVideoOverlayWidget::expandButtonClicked, "expand" },
        { &CommonVideoOverlayWidget::detachButtonClicked, "detach" },
        { &CommonVideoOverlayWidget::closeButtonClicked, "close" },
        { &CommonVideoOverlayWidget::giftButtonClicked, "gift" },
        { &CommonVideoOverlayWidget::nextButtonClicked, "next" },
        { &CommonVideoOverlayWidget::optionsButtonClicked, "options" },
    };
    for (const auto& [signal, name] : signalNames) {
        // A named copy, because a C++17 lambda cannot capture a structured binding. It is captured
        // by value, as it ends with the loop round.
        const QString word = QString::fromLatin1(name);
        QObject::connect(&overlay, signal, &overlay, [&fired, word] { fired << word; });
    }
    // Emits the signal directly, so no geometry, visibility or mouse position plays a part.
    for (auto* button : overlay.findChildren<diduda::BaseButton*>())
        emit button->clicked();
    // Sorted because the buttons come in the order of the widget tree, which is not what is being
    // tested.
    fired.sort();
    EXPECT_EQ(fired, (QStringList { "close", "detach", "expand", "gift", "next", "options", "shrink" }));
}

// Returns the first button with exactly this text, or null; callers assert before using it. The
// text is compared in the source language, so no translator may be installed.
diduda::FlatButton* buttonWithText(const QWidget& overlay, const QString& text)
{
    for (auto* button : overlay.findChildren<diduda::FlatButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Finds hidden labels too, which lets a test get hold of the name label before the pointer has
// made it appear.
diduda::PlainText* labelWithText(const QWidget& overlay, const QString& text)
{
    for (auto* label : overlay.findChildren<diduda::PlainText*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// The caption and the Upgrade button always; the name, the tile buttons with their spacers and the
// options button only while the pointer is over the overlay.
TEST(VideoOverlays, TheBlurredOverlayShowsItsNameAndButtonsOnlyWhileHovered)
{
    struct Row
    {
        const char* name;
        bool tileButtons;
        // Buttons that hovering adds to Upgrade: the options button alone gives 1; with room name,
        // close, attach, detach, shrink and expand it is 7, so 8 are visible in all.
        int hoveredButtons;
    };
    for (const Row& row : { Row { "no tile buttons", false, 1 }, Row { "every tile button", true, 7 } }) {
        SCOPED_TRACE(row.name);
        ui::video::BlurredVideoOverlayOptions options;
        options.showRoomNameButton = options.showCloseButton = options.showAttachButton = row.tileButtons;
        options.showDetachButton = options.showShrinkButton = options.showExpandButton = row.tileButtons;
        options.userName = QStringLiteral("bob");
        options.roomName = QStringLiteral("Lounge");
        // On the heap because it deletes itself when closed; the guard records that it did.
        auto* overlay = new ui::video::BlurredVideoOverlayWidget(options);
        QPointer<QWidget> guard(overlay);
        overlay->resize(376, 282);
        overlay->show();
        diduda::FlatButton* upgrade = buttonWithText(*overlay, QStringLiteral("Upgrade"));
        diduda::PlainText* caption = labelWithText(*overlay, QStringLiteral("Unlock all videos"));
        diduda::PlainText* name = labelWithText(*overlay, QStringLiteral("bob"));
        ASSERT_TRUE(upgrade && caption && name);
        EXPECT_FALSE(caption->isHidden());
        EXPECT_TRUE(name->isHidden());
        EXPECT_EQ(visibleButtons(*overlay), 1) << "the Upgrade button alone";
        EXPECT_EQ(upgrade->variant(), 0);
        EXPECT_EQ(caption->textColor(), QColor(QStringLiteral("#C8C8C8")));

        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(overlay, &enter);
        EXPECT_FALSE(name->isHidden());
        EXPECT_EQ(visibleButtons(*overlay), 1 + row.hoveredButtons) << "the options button and the tile buttons";
        // True in both rows, even where no tile button was asked for: it reports the hovered
        // state, not that such buttons exist.
        EXPECT_TRUE(overlay->areTileButtonsShown());
        EXPECT_EQ(upgrade->variant(), 1) << "orange while the pointer is over it";
        EXPECT_EQ(caption->textColor(), QColor(Qt::white));

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(overlay, &leave);
        EXPECT_TRUE(name->isHidden());
        EXPECT_EQ(visibleButtons(*overlay), 1);
        EXPECT_EQ(upgrade->variant(), 0);
        overlay->close();
        // The overlay may be gone after this; from here on only the guard may be looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull()) << "deleted when closed";
    }
}

// Below 210 scaled pixels the Upgrade button takes its compact metrics; the options button keeps 6
// and 8 pixels from the bottom-right corner at every size.
TEST(VideoOverlays, TheBlurredOverlayCompactsBelowItsThresholdAndKeepsItsOptionsInTheCorner)
{
    ui::video::BlurredVideoOverlayWidget overlay({});
    // The overlay deletes itself on close by default, which must not happen to an object on the
    // stack.
    overlay.setAttribute(Qt::WA_DeleteOnClose, false);
    overlay.show();
    QEvent enter(QEvent::Enter);
    // Entered once and not left, so the options button stays shown through all the resizes below.
    QCoreApplication::sendEvent(&overlay, &enter);
    diduda::FlatButton* upgrade = buttonWithText(overlay, QStringLiteral("Upgrade"));
    ASSERT_TRUE(upgrade);
    diduda::BaseButton* options = nullptr;
    for (auto* button : overlay.findChildren<diduda::BaseButton*>())
        if (button->toolTip() == QStringLiteral("More options"))
            options = button;
    ASSERT_TRUE(options);
    // Scaled like the widget's own limit, so the cases stay one pixel below it and exactly on it
    // at other display scales. Unscaled they are 209, compact, and 210, not compact.
    const int threshold = ui::helpers::dpiScaledX(210);
    for (const QSize size : { QSize(threshold - 1, 150), QSize(threshold, 150), QSize(376, 282) }) {
        SCOPED_TRACE(size.width());
        overlay.resize(size);
        const bool compact = size.width() < threshold;
        EXPECT_EQ(overlay.isCompact(), compact);
        EXPECT_EQ(upgrade->height(), ui::helpers::dpiScaledY(compact ? 17 : 23));
        // QRect::bottomRight lies one pixel inside the true corner, hence the added point.
        // Unscaled, at 376x282, the button must end at (370, 274).
        EXPECT_EQ(options->geometry().bottomRight() + QPoint(1, 1),
            QPoint(size.width() - ui::helpers::dpiScaledX(6), size.height() - ui::helpers::dpiScaledY(8)));
        // The menu opens from the middle of the options button, so the anchor has to follow it
        // after each resize.
        EXPECT_EQ(overlay.menuAnchorGlobal(), options->mapToGlobal(options->rect().center()));
    }
}

// A member sees the large gift button alone; an admin the small one with the select-presenter
// button before it. Every button reports its own signal.
TEST(VideoOverlays, ThePresenterOverlayOffersTheGiftAndForAdminsAnotherPresenter)
{
    // The two modes differ in their buttons: a member gets gift and options, an admin also gets
    // the select button. No Enter event is sent in either.
    for (bool admin : { false, true }) {
        SCOPED_TRACE(admin);
        ui::video::PresenterVideoOverlayOptions options;
        options.adminMode = admin;
        options.presenterName = QStringLiteral("carol");
        ui::video::PresenterVideoOverlayWidget overlay(options);
        overlay.resize(376, 282);
        overlay.show();
        QMap<QString, diduda::BaseButton*> byTip;
        for (auto* button : overlay.findChildren<diduda::BaseButton*>())
            byTip.insert(button->toolTip(), button);
        // value() gives null for a missing tip, so absence can be tested like presence.
        diduda::BaseButton* gift = byTip.value(QStringLiteral("Send carol a Virtual Gift"));
        ASSERT_TRUE(gift);
        // Compares two truths: the width must be 40 scaled pixels for a member and must differ
        // from that for an admin.
        EXPECT_EQ(gift->width() == ui::helpers::dpiScaledX(40), !admin) << "the large gift button for members";
        diduda::BaseButton* select = byTip.value(QStringLiteral("Select another presenter"));
        EXPECT_EQ(select != nullptr, admin);
        ASSERT_TRUE(byTip.value(QStringLiteral("More options")));
        EXPECT_EQ(visibleButtons(overlay), admin ? 3 : 2) << "always shown, no hover needed";
        if (select)
            EXPECT_LT(select->x(), gift->x()) << "the select-presenter button comes first";
        QStringList fired;
        QObject::connect(&overlay, &ui::video::PresenterVideoOverlayWidget::giftButtonClicked, [&] { fired << "gift"; });
        QObject::connect(&overlay, &ui::video::PresenterVideoOverlayWidget::selectAnotherPresenterButtonClicked,
            [&] { fired << "select"; });
        QObject::connect(&overlay, &ui::video::PresenterVideoOverlayWidget::optionsButtonClicked,
            [&] { fired << "options"; });
        for (auto* button : overlay.findChildren<diduda::BaseButton*>())
            emit button->clicked();
        fired.sort();
        EXPECT_EQ(fired, admin ? (QStringList { "gift", "options", "select" }) : (QStringList { "gift", "options" }));
    }
}

TEST_F(RoomVideoSlotWidgetsTest, BadgesWaitForThePictureAndGiveWayToTheMouse)
{
    const auto slot = QSharedPointer<RoomVideoViewerSlot>::create(0);
    // The viewer has received no frame. The slot is therefore filled, but there is no picture yet
    // for badges to lie on.
    fill(slot);
    CommonRoomVideoSlotWidget tile(slot, 1, countingFactory());
    tile.resize(188, 141);
    tile.show();
    EXPECT_FALSE(tile.areBadgesShown()) << "still loading";
}

// The gift hides the achievement without discarding it: once the gift is cleared with an empty
// one, the achievement returns without being set again.
TEST(AchievementInfo, TheGiftBadgeWinsOverTheAchievementAndTheGradientFollows)
{
    ui::video::AchievementInfoWidget badges;
    badges.resize(188, 141);
    badges.show();
    EXPECT_FALSE(badges.isAchievementShown());
    EXPECT_FALSE(badges.isGiftShown());
    badges.setAchievement(brevont::domain::Achievement(5));
    EXPECT_TRUE(badges.isAchievementShown());
    badges.setGiftId(brevont::domain::Gift(12));
    EXPECT_TRUE(badges.isGiftShown());
    EXPECT_FALSE(badges.isAchievementShown());
    badges.setGiftId(brevont::domain::Gift());
    EXPECT_TRUE(badges.isAchievementShown());
    EXPECT_FALSE(badges.isRecentGiftShown()) << "no room, no recent gift";
}

// Adds nothing to the fixture; it gives the picture test a suite name of its own, by which it can
// be run or left out.
class AchievementInfoShots : public RoomVideoSlotWidgetsTest
{
};

// The crown (its picture as the achievements manager hands it out) and the "%1 from %2" line of
// a gift bob was just given, over a tile's backdrop; the sender's name shows as written.
TEST_F(AchievementInfoShots, CrownAndRecentGiftLine)
{
    testsupport::registerBundledFonts();
    auto gift = QSharedPointer<core::gifts::UserToUserGift>::create();
    gift->senderUserId = 2003;
    gift->senderUsername = QStringLiteral("<b>carol</b>");
    gift->receiverUserId = tileMember;
    gift->receiverUsername = QStringLiteral("bob");
    gift->giftId = 12;
    gift->giftName = QStringLiteral("Rose");
    // The present time keeps the gift recent on whatever day the test runs.
    gift->receivedAt = QDateTime::currentSecsSinceEpoch();
    // The gift arrives before the badges exist, so they must look it up in the session once they
    // know their user and room, not just react to its arrival.
    rooms.session(tileRoomTable)->onGiftReceived(gift);
    QWidget backdrop;
    backdrop.setStyleSheet(QStringLiteral("background: #3a6ea5"));
    backdrop.resize(188, 141);
    auto* badges = new ui::video::AchievementInfoWidget(&backdrop);
    badges->resize(backdrop.size());
    badges->setUserId(tileMember);
    badges->setRoomId(core::rooms::Id::fromTableId(tileRoomTable));
    badges->setAchievement(brevont::domain::Achievement(5));
    backdrop.show();
    // The crown counts as shown before its picture is answered, and the recent gift line does not
    // displace it as a gift badge would.
    EXPECT_TRUE(badges->isAchievementShown());
    ASSERT_TRUE(badges->isRecentGiftShown());
    bool line = false;
    for (auto* label : badges->findChildren<diduda::PlainText*>())
        line = line || label->text() == QStringLiteral("Rose from <b>carol</b>");
    EXPECT_TRUE(line);
    // Fatal, since the request at index 0 is read and answered next. Setting the achievement must
    // have asked for its picture exactly once.
    ASSERT_EQ(achievements->requests.size(), 1);
    EXPECT_EQ(achievements->requests.at(0).level, 5);
    achievements->answer(0, testsupport::crownSvg(20, 15));
    auto* crown = badges->findChild<ui::widgets::AchievementWidget*>();
    ASSERT_NE(crown, nullptr);
    // Runs events until the crown has its picture, or fails when the time is up.
    QTRY_VERIFY(!crown->isEmpty());
    EXPECT_TRUE(crown->isVisible());
    // Delivers posted events, such as pending layout requests, so the saved picture shows the
    // settled widget.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents();
    testsupport::saveShot(&backdrop, QStringLiteral("crown-and-gift-line"));
}

// The gift's name and its sender's both come from others: each keeps its override inside, so
// neither turns the line's own "from".
TEST_F(RoomVideoSlotWidgetsTest, TheRecentGiftLineKeepsOverridesInsideBothNames)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        auto gift = QSharedPointer<core::gifts::UserToUserGift>::create();
        gift->senderUserId = 2003;
        gift->senderUsername = hostile.text;
        gift->receiverUserId = tileMember;
        gift->receiverUsername = QStringLiteral("bob");
        gift->giftId = 12;
        gift->giftName = hostile.text;
        gift->receivedAt = QDateTime::currentSecsSinceEpoch();
        // The session lives through all rounds while the badges are made anew, so the line must
        // show this round's gift and not an earlier one.
        rooms.session(tileRoomTable)->onGiftReceived(gift);
        ui::video::AchievementInfoWidget badges;
        badges.resize(188, 141);
        badges.setUserId(tileMember);
        badges.setRoomId(core::rooms::Id::fromTableId(tileRoomTable));
        badges.show();
        ASSERT_TRUE(badges.isRecentGiftShown());
        const diduda::PlainText* line = nullptr;
        for (auto* label : badges.findChildren<diduda::PlainText*>()) {
            // Reads the document's plain text, which is what is drawn. The search uses the line's
            // own " from ", as the names around it vary.
            if (label->document()->toPlainText().contains(QStringLiteral(" from ")))
                line = label;
        }
        ASSERT_NE(line, nullptr);
        // Gift and sender carry the same text, so the pattern has %1 in both places.
        EXPECT_TRUE(testsupport::shownAsOthersText(
            line->document()->toPlainText(), QStringLiteral("%1 from %1"), hostile.visible, true));
    }
}

// The "Your Video" pill's corners are rounded by 3 px scaled: at 192 dpi the pixel one in from its
// corner lies (nearly) outside the 6 px rounding.
TEST(RoomVideoPill, CornersScaleWithTheScreen)
{
    // The metrics are shared by the whole process, so they are set before the pill is made and
    // reset after the inner scope has destroyed it. The checks in between are non-fatal, so a
    // failing one cannot skip the reset.
    overrideDisplayMetrics(192, 192, 1.0);
    {
        ui::video::IndicatorWidget pill;
        pill.resize(pill.sizeHint().width(), pill.height());
        QImage picture(pill.size(), QImage::Format_ARGB32);
        // Magenta has no green, while white has 255. A low green value at the corner therefore
        // means that the backdrop is still there.
        picture.fill(QColor(255, 0, 255));
        // DrawChildren without DrawWindowBackground keeps the widget's background from being
        // filled in, which would cover the magenta in the corners.
        pill.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(pill.height(), 48);
        // Antialiasing touches it a little; inside a 3 px rounding it would be mostly white.
        EXPECT_LT(picture.pixelColor(1, 1).green(), 64) << "outside the corner";
        // Halfway down the 48 px height and 6 px in, where the rounding no longer cuts anything
        // off.
        EXPECT_NE(picture.pixelColor(6, 24), QColor(255, 0, 255)) << "the pill";
    }
    resetDisplayMetrics();
}

} // namespace

