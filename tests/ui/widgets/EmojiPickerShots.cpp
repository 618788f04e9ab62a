// Pictures of the emoji and sticker picker in each of its states, to compare with its design
// (342 x 400; 8 columns of 40 x 40 emoji, 5 of 64 x 64 stickers, 50-px bars; ./dev shots lists them).

#include "diduda/LineEdit.h"
#include "support/PickerServices.h"
#include "support/Shots.h"
#include "ui/widgets/EmojiPopup.h"
#include "ui/widgets/EmojiStickerPicker.h"
#include "ui/widgets/PickerTabButton.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

namespace {

class EmojiPickerShots : public ::testing::Test
{
protected:
    EmojiPickerShots()
        : services(testsupport::writePickerEmojiCatalogue(dir.path(), 30))
    {
        testsupport::registerBundledFonts();
    }

    void open()
    {
        picker = std::make_unique<ui::widgets::EmojiStickerPicker>();
        picker->setFixedSize(342, 400);
        picker->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
    }

    // Lets the delayed layouts and the pictures settle, then saves.
    void shot(const QString& name)
    {
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(50);
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(testsupport::saveShot(picker.get(), name).isEmpty());
    }

    void stickerTab()
    {
        QTest::mouseClick(picker->findChild<ui::widgets::PickerTabButton*>("EmojiStickerPicker_StickersTabButton"),
            Qt::LeftButton);
    }

    QTemporaryDir dir;
    testsupport::PickerServices services;
    std::unique_ptr<ui::widgets::EmojiStickerPicker> picker;
};

TEST_F(EmojiPickerShots, EmojiTab)
{
    services.settings.emojis = { { QString::fromUcs4(U"\U0001F601"), 3, 10 }, { QString::fromUcs4(U"\U0001F620"), 2, 9 } };
    emit services.settings.currentUserSpecified();
    open();
    shot(QStringLiteral("emoji_grouped"));
    QTest::keyClicks(picker->findChild<diduda::LineEdit*>("EmojiStickerPicker_EmojiSearchEdit"), QStringLiteral("face 1"));
    shot(QStringLiteral("emoji_searching"));
    auto* search = picker->findChild<diduda::LineEdit*>("EmojiStickerPicker_EmojiSearchEdit");
    search->clear();
    QTest::keyClicks(search, QStringLiteral("zebra"));
    shot(QStringLiteral("emoji_no_results"));
}

TEST_F(EmojiPickerShots, StickerTab)
{
    services.addLoadingPack(QStringLiteral("wait"), QStringLiteral("Coming Soon"), 7);
    open();
    stickerTab();
    shot(QStringLiteral("sticker_loading"));
    services.addPack(QStringLiteral("pals"), QStringLiteral("Good Pals"), 8, { QStringLiteral("cats") });
    services.addPack(QStringLiteral("long"),
        QStringLiteral("A pack whose name is long enough to need two lines"), 3);
    shot(QStringLiteral("sticker_loaded"));
    QTest::keyClicks(picker->findChild<diduda::LineEdit*>("EmojiStickerPicker_StickerSearchEdit"), QStringLiteral("zebra"));
    shot(QStringLiteral("sticker_no_results"));
}

} // namespace
