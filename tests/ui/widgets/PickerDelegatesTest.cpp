// The picker's item widgets and small parts: titles, the sticker cell's placeholder, the hover
// look, the no-results placeholder's kinds and the picture widget's size.

#include "core/models/EmojiStickerTypes.h"
#include "diduda/BaseButton.h"
#include "diduda/animation/AnimationPlayer.h"
#include "duzi/display/DisplayScale.h"
#include "tests/support/PickerServices.h"
#include "ui/widgets/EmojiItemDelegate.h"
#include "ui/widgets/EmojiStickerPicker.h"
#include "ui/widgets/ImageGroupView.h"
#include "ui/widgets/PickerTabButton.h"
#include "ui/widgets/PixmapWidget.h"
#include "ui/widgets/ResultsNotFoundWidget.h"
#include "ui/widgets/SliderItemDelegate.h"
#include "ui/widgets/StickerItemDelegate.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Tests the picker's parts at two levels. The title and icon functions, the no-results placeholder
// and the picture widget are called directly, without a picker. The PickerCellsTest cases open a
// whole picker over prepared services and a temporary emoji catalogue, find cells by object name
// and send them events or new data. Cells and model rows may appear on later turns of the event
// loop, so those tests wait for them, up to this many milliseconds, before they look.
constexpr int kDelegatesWaitMs = 5000;

TEST(PickerDelegatesTest, CategoryTitlesAndIcons)
{
    // Title and icon come from two different delegates that must agree on what a category number
    // means, so each row checks both. 6 and -1 lie just past either end of the range and give
    // empty strings.
    const struct {
        int category;
        QString title;
        QString icon;
    } cases[] = {
        { 0, "FREQUENTLY USED", ":/resources/images/emoji/recent" },
        { 1, "SMILEYS & PEOPLE", ":/resources/images/emoji/smiles" },
        { 2, "NATURE & ACTIVITY", ":/resources/images/emoji/nature" },
        { 3, "SYMBOLS", ":/resources/images/emoji/bell" },
        { 4, "TRAVEL", ":/resources/images/emoji/auto" },
        { 5, "OBJECTS", ":/resources/images/emoji/digits" },
        { 6, "", "" },
        { -1, "", "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::widgets::EmojiItemDelegate::categoryTitle(c.category), c.title) << c.category;
        EXPECT_EQ(ui::widgets::SliderItemDelegate::categoryIconPath(c.category), c.icon) << c.category;
    }
}

TEST(PickerDelegatesTest, LongPackTitlesWrapIntoTallerRows)
{
    const QSize one = ui::widgets::StickerItemDelegate::titleSize(QStringLiteral("Pals"));
    // The width stays 320 whatever the text, so a longer title can only grow downwards. The height
    // bound leaves 2 pixels of slack: if one line were 20 high, the wrapped title would need at
    // least 38.
    const QSize two = ui::widgets::StickerItemDelegate::titleSize(
        QStringLiteral("The very long pack name that surely wraps twice over"));
    EXPECT_EQ(one.width(), 320);
    EXPECT_EQ(two.width(), 320);
    EXPECT_GE(two.height(), 2 * one.height() - 2);
}

TEST(PickerDelegatesTest, NoResultsKindsShowTheTextAndOnlyPickersBrowse)
{
    // The two picker kinds put the whole sentence in capitals, the search text included, while
    // searchText() still returns it as it was given. The plain kind has no button at all, not a
    // hidden one.
    const struct {
        int kind;
        QString shown;
        bool button;
    } cases[] = {
        { ui::widgets::ResultsNotFoundWidget::Plain, "No results found for cat", false },
        { ui::widgets::ResultsNotFoundWidget::EmojiSearch, "NO RESULTS FOR 'CAT'", true },
        { ui::widgets::ResultsNotFoundWidget::StickerSearch, "NO RESULTS FOR 'CAT'", true },
    };
    for (const auto& c : cases) {
        ui::widgets::ResultsNotFoundWidget placeholder(c.kind);
        QSignalSpy browse(&placeholder, &ui::widgets::ResultsNotFoundWidget::browseAllRequested);
        placeholder.setSearchText(QStringLiteral("cat"));
        EXPECT_EQ(placeholder.text(), c.shown) << c.kind;
        EXPECT_EQ(placeholder.searchText(), QStringLiteral("cat"));
        auto* button = placeholder.findChild<diduda::BaseButton*>();
        EXPECT_EQ(button != nullptr, c.button) << c.kind;
        // Null is the expected result for the plain kind, so the click is tried only where a
        // button was found.
        if (button) {
            placeholder.show();
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(browse.count(), 1);
        }
    }
}

class CountingPixmapWidget : public ui::widgets::PixmapWidget
{
public:
    using PixmapWidget::PixmapWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Counts first and then lets the real painting happen, so the widget under test still
        // looks as it should.
        ++paints;
        PixmapWidget::paintEvent(event);
    }
};

TEST(PickerDelegatesTest, PixmapWidgetSizeHintIsLogicalPictureAndMargins)
{
    // At a scale of 2 the 48 pixel picture is 24 logical pixels. The margins add 1 + 3 = 4 across
    // and 2 + 4 = 6 down, which gives 28 x 30.
    overrideDisplayMetrics(96, 96, 2.0);
    QPixmap picture(48, 48);
    picture.fill(Qt::red);
    ui::widgets::PixmapWidget widget(picture);
    widget.setContentsMargins(1, 2, 3, 4);
    EXPECT_EQ(widget.sizeHint(), QSize(28, 30));
    // The override is not tied to an object that would undo it, so the scale is put back by hand.
    // The check before it is an EXPECT, which lets the test reach this line even when it fails.
    overrideDisplayMetrics(96, 96, 1.0);
    EXPECT_EQ(widget.alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
}

TEST(PickerDelegatesTest, PixmapWidgetRepaintsOnlyForAnotherAlignment)
{
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    CountingPixmapWidget widget(picture);
    widget.resize(40, 40);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // Handles paints still pending from showing the window, so that they are not counted as caused
    // by setAlignment().
    QCoreApplication::processEvents();
    const int before = widget.paints;
    // This is the alignment the widget starts with, so setting it must not cause a paint.
    widget.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.paints, before);
    widget.setAlignment(Qt::AlignCenter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(widget.paints > before); }, kDelegatesWaitMs));
    // Centred, the 8 x 8 picture covers 16 to 23 in the 40 x 40 widget, so (20, 20) is red. At the
    // top left it would end at 7.
    EXPECT_EQ(widget.grab().toImage().pixelColor(20, 20), QColor(Qt::red));
}

class PickerCellsTest : public ::testing::Test
{
protected:
    PickerCellsTest()
        : services(catalogueRoot())
    {
    }
    static QString catalogueRoot()
    {
        // Function-local statics: the catalogue is written once, at the first test that needs it,
        // and then shared. The directory object has to stay alive with it, because QTemporaryDir
        // deletes its directory when it is destroyed.
        static QTemporaryDir dir;
        static const QString root = testsupport::writePickerEmojiCatalogue(dir.path(), 10);
        return root;
    }
    // Separate from the constructor so that a test can prepare packs in the services first. A
    // failed ASSERT returns from this function alone, not from the test that called it.
    void open()
    {
        picker = std::make_unique<ui::widgets::EmojiStickerPicker>();
        picker->setFixedSize(342, 400);
        picker->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
    }
    // Gives null while the cell has not been made, so callers ask again inside a wait.
    QWidget* cell(const QString& key) const { return picker->findChild<QWidget*>("EmojiStickerPicker_" + key); }

    // Declared before the picker and therefore destroyed after it, so the picker never outlives
    // its services.
    testsupport::PickerServices services;
    std::unique_ptr<ui::widgets::EmojiStickerPicker> picker;
};

TEST_F(PickerCellsTest, HoverLightsTheEmojiCell)
{
    open();
    QWidget* face = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool((face = cell("smile_0")) && face->isVisible()); }, kDelegatesWaitMs));
    const QColor light(QStringLiteral("#EDF9FF"));
    EXPECT_NE(face->grab().toImage().pixelColor(20, 2), light);
    // Enter and leave are sent straight to the cell, so the result does not depend on where the
    // real mouse pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(face, &enter);
    EXPECT_EQ(face->grab().toImage().pixelColor(20, 2), light);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(face, &leave);
    EXPECT_NE(face->grab().toImage().pixelColor(20, 2), light);
}

TEST_F(PickerCellsTest, AStickerArrivingLaterReplacesTheShimmerInTheSameCell)
{
    // Added before the picker opens, so its cells are first built with no sticker to show.
    services.addLoadingPack(QStringLiteral("d"), QStringLiteral("Downloading"), 2);
    open();
    auto* stickerTab = picker->findChild<ui::widgets::PickerTabButton*>("EmojiStickerPicker_StickersTabButton");
    QTest::mouseClick(stickerTab, Qt::LeftButton);
    QWidget* second = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool((second = cell("d_1")) && second->isVisible()); }, kDelegatesWaitMs));
    EXPECT_FALSE(second->findChild<diduda::animation::AnimationPlayer*>());

    // The signal carries a pointer to this local object, which stays alive until the end of the
    // test and so through the wait below.
    core::emote::Sticker arrived(QStringLiteral("d"), QStringLiteral("d-1.png"), testsupport::pickerStickerPicture(Qt::blue));
    emit services.storage->stickerDownloaded(&arrived);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(second->findChild<diduda::animation::AnimationPlayer*>()); }, kDelegatesWaitMs));
    // The pointer from before the download is compared, since a newly made cell would carry the
    // same name.
    EXPECT_EQ(cell("d_1"), second) << "refilled, not made again";
}

TEST_F(PickerCellsTest, RecentStickerPackIsTitledFrequentlyUsed)
{
    services.user.setStickerPackIds({ QStringLiteral("pals") });
    QAbstractItemModel* model = services.stickerModel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return (model->rowCount()) == (2); }, kDelegatesWaitMs)) << "model->rowCount()";
    services.stickerModel()->addRecentSticker(QStringLiteral("pals-1.png"));
    // Stays -1 if no row has the recent role, and the ASSERT then stops the test before that value
    // is used as a row.
    int recentRow = -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(core::models::RecentRole).toBool())
            recentRow = row;
    }
    ASSERT_GE(recentRow, 0);
    // Mixed case here, unlike the emoji category's title, which is in capitals.
    EXPECT_EQ(ui::widgets::StickerItemDelegate::titleText(model->index(recentRow, 0)), QStringLiteral("Frequently Used"));
}

} // namespace
