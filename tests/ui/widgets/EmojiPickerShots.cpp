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

    // Lets the delayed layouts and the pictures settle (a loading pack's spinner keeps turning: then
    // only the layouts), saves, and gives the texts the picker shows.
    QStringList shot(const QString& name, bool turning = false)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_TRUE(turning || testsupport::waitUntilStill(picker.get())) << name.toStdString();
        EXPECT_FALSE(testsupport::saveShot(picker.get(), name).isEmpty());
        return testsupport::shownTexts(picker.get());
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
    // The groups: the frequently used first, then the catalogue's.
    QStringList texts = shot(QStringLiteral("emoji_grouped"));
    const QString joined = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(joined.contains(QStringLiteral("FREQUENTLY USED"), Qt::CaseInsensitive)) << joined.toStdString();
    EXPECT_TRUE(joined.contains(QStringLiteral("SMILEYS & PEOPLE"), Qt::CaseInsensitive)) << joined.toStdString();
    EXPECT_LT(joined.indexOf(QStringLiteral("FREQUENTLY USED"), 0, Qt::CaseInsensitive),
        joined.indexOf(QStringLiteral("SMILEYS & PEOPLE"), 0, Qt::CaseInsensitive));
    QTest::keyClicks(picker->findChild<diduda::LineEdit*>("EmojiStickerPicker_EmojiSearchEdit"), QStringLiteral("face 1"));
    // Searching: the matches without group titles.
    texts = shot(QStringLiteral("emoji_searching"));
    EXPECT_FALSE(texts.join('|').contains(QStringLiteral("FREQUENTLY USED"), Qt::CaseInsensitive)) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("NO RESULTS FOR")));
    auto* search = picker->findChild<diduda::LineEdit*>("EmojiStickerPicker_EmojiSearchEdit");
    search->clear();
    QTest::keyClicks(search, QStringLiteral("zebra"));
    // Nothing found: the notice with the searched text upper-cased in quotes, and "BROWSE ALL".
    texts = shot(QStringLiteral("emoji_no_results"));
    for (const QString& text : { QStringLiteral("NO RESULTS FOR"), QStringLiteral("'ZEBRA'"), QStringLiteral("BROWSE ALL") })
        EXPECT_TRUE(texts.contains(text)) << "lacks " << text.toStdString() << " in " << texts.join('|').toStdString();
}

TEST_F(EmojiPickerShots, StickerTabWithoutPacks)
{
    open();
    stickerTab();
    // No pack yet: the line about the store and its button over the bar's store entry.
    const QStringList texts = shot(QStringLiteral("sticker_none"));
    for (const QString& text :
        { QStringLiteral("No stickers yet: get some in the store."), QStringLiteral("Open sticker store") })
        EXPECT_TRUE(texts.contains(text))
            << "lacks " << text.toStdString() << " in " << texts.join('|').toStdString();
}

TEST_F(EmojiPickerShots, StickerTab)
{
    services.addLoadingPack(QStringLiteral("wait"), QStringLiteral("Coming Soon"), 7);
    open();
    stickerTab();
    // A pack still loading: its title over empty places.
    QStringList texts = shot(QStringLiteral("sticker_loading"), true);
    EXPECT_TRUE(texts.join('|').contains(QStringLiteral("COMING SOON"), Qt::CaseInsensitive)) << texts.join('|').toStdString();
    services.addPack(QStringLiteral("pals"), QStringLiteral("Good Pals"), 8, { QStringLiteral("cats") });
    services.addPack(QStringLiteral("long"),
        QStringLiteral("A pack whose name is long enough to need two lines"), 3);
    // The new packs come in through the sticker service's queued signals.
    QTRY_VERIFY(testsupport::shownTexts(picker.get()).join('|').contains(QStringLiteral("GOOD PALS"), Qt::CaseInsensitive));
    // Their pictures are rendered off the GUI thread: coloured stickers instead of grey places.
    const auto colouredPixels = [this] {
        const QImage picture = picker->grab().toImage();
        int n = 0;
        for (int y = 0; y < picture.height() - 50; ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += picture.pixelColor(x, y).hsvSaturation() > 150;
        return n;
    };
    QTRY_VERIFY(colouredPixels() > 3000);
    texts = shot(QStringLiteral("sticker_loaded"), true);
    const QString joined = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(joined.contains(QStringLiteral("GOOD PALS"), Qt::CaseInsensitive)) << joined.toStdString();
    EXPECT_LT(joined.indexOf(QStringLiteral("COMING SOON"), 0, Qt::CaseInsensitive),
        joined.indexOf(QStringLiteral("GOOD PALS"), 0, Qt::CaseInsensitive));
    QTest::keyClicks(picker->findChild<diduda::LineEdit*>("EmojiStickerPicker_StickerSearchEdit"), QStringLiteral("zebra"));
    texts = shot(QStringLiteral("sticker_no_results"), true);
    for (const QString& text : { QStringLiteral("NO RESULTS FOR"), QStringLiteral("'ZEBRA'"), QStringLiteral("BROWSE ALL") })
        EXPECT_TRUE(texts.contains(text)) << "lacks " << text.toStdString() << " in " << texts.join('|').toStdString();
    EXPECT_FALSE(texts.join('|').contains(QStringLiteral("GOOD PALS"), Qt::CaseInsensitive));
}

} // namespace
