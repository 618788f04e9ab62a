// The emoji picker of the edit box: opened and closed by the button, its state for the button's
// look, and the emoji it hands out.

#include "ui/rooms/edit_box/EmojiStickerPopupController.h"

#include "duzi/emojione/EmojiStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

TEST(EmojiStickerPopupControllerTest, OpensClosesAndHandsOutEmoji)
{
    duzi::emojione::EmojiStorage storage(QStringLiteral(":/test/myuser/emoji/"));
    ASSERT_GT(storage.tabCount(), 0) << "fixture not loaded";
    QWidget window;
    window.resize(400, 300);
    auto* anchor = new QWidget(&window);
    anchor->setGeometry(10, 250, 40, 40);
    window.show();
    ui::EmojiStickerPopupController picker;
    picker.setEmojiStorage(&storage);
    QSignalSpy states(&picker, &ui::EmojiStickerPopupController::emojiIconStateUpdated);
    QVector<const duzi::emojione::Emoji*> chosen;
    QObject::connect(&picker, &ui::EmojiStickerPopupController::emojiClicked,
        [&](const duzi::emojione::Emoji* e) { chosen << e; });

    picker.showPopup(anchor);
    ASSERT_NE(picker.popup(), nullptr);
    EXPECT_EQ(states.count(), 1);
    EXPECT_EQ(states.last().at(0).toInt(), 1);
    auto* first = picker.popup()->findChild<QToolButton*>();
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0), storage.emojisOfTab(0).value(0));

    picker.showPopup(anchor); // the button again closes it
    EXPECT_EQ(picker.popup(), nullptr);
    EXPECT_EQ(states.last().at(0).toInt(), 0);
}

} // namespace
