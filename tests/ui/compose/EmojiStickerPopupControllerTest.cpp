// The editors' loan of the shared emoji pop-up: shown above the editor and closed again by the
// button, picks passed on only while the pop-up is open for this editor.

#include "ui/compose/EmojiStickerPopupController.h"

#include "tests/support/PickerServices.h"
#include "ui/widgets/EmojiPopup.h"
#include "ui/widgets/EmojiStickerPicker.h"

#include "support/DesktopScreenArea.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

// Runs two kinds of check on a controller that borrows one emoji pop-up: who holds the pop-up, and
// what the controller passes on. The fixture owns the pop-up and hands it to the controllers each
// test builds, so two controllers can compete for the same one. Tests open it with showPopup and
// then emit the picker's signals themselves, or click its tab buttons, and read the outcome from
// signal spies. A controller's popup() is null once it has let go, and showPopup toggles, so
// whether the pop-up is already open decides what the next call does.
constexpr int kPopupWaitMs = 5000;

// Member order matters: the desktop area and the picker services are built before the window and
// the pop-up, and outlive them on the way down. The controllers are locals of the test bodies, so
// they are gone before the pop-up they point to.
class EmojiStickerPopupControllerTest : public ::testing::Test
{
protected:
    EmojiStickerPopupControllerTest()
    {
        window.resize(400, 300);
        // The window owns the anchor and deletes it.
        anchor = new QWidget(&window);
        anchor->setGeometry(10, 250, 40, 40);
        window.show();
    }

    // The picker opens above the editor: a desktop with room for it there.
    testsupport::DesktopScreenArea desktop { QRect(0, -1000, 1920, 2080) };
    testsupport::PickerServices services { QStringLiteral(":/test/myuser/emoji/") };
    QWidget window;
    QWidget* anchor = nullptr;
    ui::widgets::EmojiPopup popup;
};

TEST_F(EmojiStickerPopupControllerTest, OpensAboveTheEditorAndClosesOnTheSecondClick)
{
    ui::EmojiStickerPopupController controller(nullptr, &popup);
    QSignalSpy states(&controller, &ui::EmojiStickerPopupController::emojiIconStateUpdated);
    controller.showPopup(anchor);
    ASSERT_EQ(controller.popup(), &popup);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(states.last().at(0).toInt(), 4);
    // The picker's lower left corner belongs 9 px right of and 2 px below the anchor's top left.
    // With the anchor at (10, 250) that is (19, 252) in the window.
    const QPoint bottom = anchor->mapToGlobal(QPoint(9, 2));
    // The wait keeps handling events until the position matches, so the picker need not be in
    // place as soon as showPopup returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (popup.picker()->mapToGlobal(QPoint(0, popup.picker()->height()))) == (bottom); }, kPopupWaitMs)) << "popup.picker()->mapToGlobal(QPoint(0, popup.picker()->height()))";

    // The same call that opened the pop-up closes it, as it is still open for this controller.
    controller.showPopup(anchor);
    EXPECT_EQ(controller.popup(), nullptr);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(states.last().at(0).toInt(), 0);
}

TEST_F(EmojiStickerPopupControllerTest, PicksCloseThePopUpAndGoOnlyToTheEditorThatOpenedIt)
{
    ui::EmojiStickerPopupController first(nullptr, &popup);
    ui::EmojiStickerPopupController second(nullptr, &popup);
    QVector<const duzi::emojione::Emoji*> firstEmoji;
    QObject::connect(&first, &ui::EmojiStickerPopupController::emojiClicked,
        [&](const duzi::emojione::Emoji* emoji) { firstEmoji << emoji; });
    QSignalSpy firstStickers(&first, &ui::EmojiStickerPopupController::sendingSticker);
    QSignalSpy secondStickers(&second, &ui::EmojiStickerPopupController::sendingSticker);

    first.showPopup(anchor);
    const duzi::emojione::Emoji* grin = services.catalogue->emojisOfTab(0).value(0);
    // value(0) gives null for an empty tab, so this stops the test before a null emoji is emitted.
    ASSERT_TRUE(grin);
    emit popup.picker()->emojiClicked(grin);
    EXPECT_EQ(firstEmoji, QVector<const duzi::emojione::Emoji*> { grin });
    EXPECT_FALSE(popup.isVisible());

    // Now the second editor has it: the first hears nothing.
    second.showPopup(anchor);
    // Both controllers were given this picker, so a connection the first one had kept would show
    // up in its spy.
    emit popup.picker()->stickerClicked(QStringLiteral("pals"), QStringLiteral("pals-0.png"));
    EXPECT_EQ(firstStickers.count(), 0);
    ASSERT_EQ(secondStickers.count(), 1);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(secondStickers.at(0), (QList<QVariant> { QStringLiteral("pals"), QStringLiteral("pals-0.png") }));
    EXPECT_EQ(firstEmoji.size(), 1);
}

TEST_F(EmojiStickerPopupControllerTest, AStickerWithoutPackClosesAndSendsNothing)
{
    ui::EmojiStickerPopupController controller(nullptr, &popup);
    QSignalSpy stickers(&controller, &ui::EmojiStickerPopupController::sendingSticker);
    QSignalSpy store(&controller, &ui::EmojiStickerPopupController::storeButtonClicked);
    const struct {
        QString pack;
        QString sticker;
    } cases[] = { { "", "pals-0.png" }, { "pals", "" } };
    for (const auto& c : cases) {
        // The pick of the round before has closed the pop-up, so this call opens it again rather
        // than toggling it shut.
        controller.showPopup(anchor);
        emit popup.picker()->stickerClicked(c.pack, c.sticker);
        EXPECT_FALSE(popup.isVisible());
    }
    EXPECT_EQ(stickers.count(), 0);
    controller.showPopup(anchor);
    emit popup.picker()->storeButtonClicked();
    EXPECT_EQ(store.count(), 1);
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(EmojiStickerPopupControllerTest, WithoutASharedPopUpNothingOpens)
{
    // The factory is static, not part of a controller, so it is emptied before the controller
    // below, which is given no pop-up of its own, is asked to show one.
    ui::widgets::EmojiPopup::setSharedFactory({});
    ui::EmojiStickerPopupController controller;
    QSignalSpy states(&controller, &ui::EmojiStickerPopupController::emojiIconStateUpdated);
    controller.showPopup(anchor);
    EXPECT_EQ(controller.popup(), nullptr);
    // A showing that fails must not report a state either, or the button would look open with
    // nothing there.
    EXPECT_EQ(states.count(), 0);
}

} // namespace

namespace {

// The button's state: 1 unread packs + 2 sticker tab + 4 open for this editor, re-emitted on a
// tab switch or a read even while closed.
TEST_F(EmojiStickerPopupControllerTest, TheIconStateSumsUnreadPacksStickerTabAndOpen)
{
    ui::EmojiStickerPopupController controller(nullptr, &popup);
    QSignalSpy states(&controller, &ui::EmojiStickerPopupController::emojiIconStateUpdated);
    controller.showPopup(anchor);
    EXPECT_EQ(states.last().at(0).toInt(), 4);
    // A stored count of seen packs that differs from the packs known: unread.
    services.settings.readPacks = services.storage->packCount() + 1;
    // The test announces the changed count itself; the new state is read straight after, with no
    // event loop in between.
    emit services.storage->stickerPacksReadStateChanged();
    ASSERT_TRUE(services.storage->hasUnreadPacks());
    EXPECT_EQ(states.last().at(0).toInt(), 5);
    auto* stickerTab = popup.picker()->findChild<QWidget*>(QStringLiteral("EmojiStickerPicker_StickersTabButton"));
    ASSERT_NE(stickerTab, nullptr);
    QTest::mouseClick(stickerTab, Qt::LeftButton);
    QTRY_COMPARE(popup.currentTab(), 1);
    if (!services.storage->hasUnreadPacks()) {
        // The sticker page marks the packs read once shown; make one unread again.
        services.settings.readPacks = services.storage->packCount() + 1;
        emit services.storage->stickerPacksReadStateChanged();
    }
    // All three parts together: 1 + 2 + 4 = 7.
    EXPECT_EQ(states.last().at(0).toInt(), 7);

    controller.hidePopup();
    // Closing takes away only the 4, so 7 becomes 3: unread packs and the sticker tab still count.
    EXPECT_EQ(states.last().at(0).toInt(), 3);
    services.storage->markPacksRead();
    EXPECT_EQ(states.last().at(0).toInt(), 2);
    auto* emojiTab = popup.picker()->findChild<QWidget*>(QStringLiteral("EmojiStickerPicker_EmojisTabButton"));
    // The picker is hidden by now, yet its tab still switches and the 2 goes, leaving 0.
    QTest::mouseClick(emojiTab, Qt::LeftButton);
    QTRY_COMPARE(popup.currentTab(), 0);
    EXPECT_EQ(states.last().at(0).toInt(), 0);
}

// A second showing for another editor takes the pop-up over; a pick reaches one editor once.
TEST_F(EmojiStickerPopupControllerTest, AnotherEditorsShowingDetachesTheFirstAndPicksArriveOnce)
{
    ui::EmojiStickerPopupController first(nullptr, &popup);
    ui::EmojiStickerPopupController second(nullptr, &popup);
    QSignalSpy firstPicks(&first, &ui::EmojiStickerPopupController::emojiClicked);
    QSignalSpy secondPicks(&second, &ui::EmojiStickerPopupController::emojiClicked);
    QSignalSpy firstStates(&first, &ui::EmojiStickerPopupController::emojiIconStateUpdated);
    first.showPopup(anchor);
    ASSERT_TRUE(popup.isVisible());
    second.showPopup(anchor);
    // The first controller was never told to hide; the second one's showing alone makes it let go.
    EXPECT_EQ(first.popup(), nullptr);
    EXPECT_EQ(second.popup(), &popup);
    // Only the open bit is tested, so unread packs or the chosen tab cannot affect the result.
    EXPECT_EQ(firstStates.last().at(0).toInt() & 4, 0);
    const duzi::emojione::Emoji* grin = services.catalogue->emojisOfTab(0).value(0);
    emit popup.picker()->emojiClicked(grin);
    EXPECT_EQ(firstPicks.count(), 0);
    EXPECT_EQ(secondPicks.count(), 1);

    // Shown, closed and shown again: still one pick per click.
    second.showPopup(anchor);
    // The pick above closed the pop-up, so the calls here run open, close, open. Were connections
    // to pile up with each showing, the next pick would arrive more than once and the count would
    // pass 2.
    second.hidePopup();
    second.showPopup(anchor);
    emit popup.picker()->emojiClicked(grin);
    EXPECT_EQ(secondPicks.count(), 2);
}

} // namespace
