// The emoji and sticker picker over a written catalogue and hand-fed sticker packs: searching,
// the no-results placeholder, picks recorded and announced, the tabs, the pop-up around it.

#include "ui/widgets/EmojiStickerPicker.h"

#include "core/models/EmojiStickerTypes.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "tests/support/PickerServices.h"
#include "ui/widgets/EmojiPopup.h"
#include "ui/widgets/ImageGroupView.h"
#include "ui/widgets/ListViewDelegatable.h"
#include "ui/widgets/PickerTabButton.h"
#include "ui/widgets/ResultsNotFoundWidget.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the picker with clicks and key presses and checks what it shows, emits and stores through
// hand-fed services. Apart from the pop-up's test, each test calls open() first, because the
// lookups by object name or page number need a live picker. Page 0 holds the emoji and page 1 the
// stickers, and both have a grid, a bar and a no-results notice of the same types. Packs added to
// the services reach the sticker page, and a pick comes back both as a signal and as an entry in
// the settings. Cells and rectangles may appear late, so the tests wait for them up to this many
// milliseconds.
constexpr int kPickerWaitMs = 5000;

class EmojiStickerPickerTest : public ::testing::Test
{
protected:
    EmojiStickerPickerTest()
        : services(writePickerEmojiCatalogueOnce())
    {
    }

    static QString writePickerEmojiCatalogueOnce()
    {
        // Static locals, so the catalogue is written on the first call only and its directory
        // lasts until the program ends. The directory has to come first, since the second
        // initializer uses its path.
        static QTemporaryDir dir;
        static const QString root = testsupport::writePickerEmojiCatalogue(dir.path(), 20);
        return root;
    }

    // An ASSERT in a helper leaves only the helper: if the picker is never exposed, the failure is
    // recorded and the calling test still goes on.
    void open()
    {
        picker = std::make_unique<ui::widgets::EmojiStickerPicker>();
        // The width decides how many columns fit, so the positions and the 8 columns expected
        // below hold for this size.
        picker->setFixedSize(342, 400);
        picker->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
    }

    // Finds a descendant by type and exact object name, and gives null when there is none.
    template <typename T>
    T* child(const QString& name) const
    {
        return picker->findChild<T*>(name);
    }
    diduda::LineEdit* emojiSearch() const { return child<diduda::LineEdit>("EmojiStickerPicker_EmojiSearchEdit"); }
    diduda::LineEdit* stickerSearch() const { return child<diduda::LineEdit>("EmojiStickerPicker_StickerSearchEdit"); }
    // Searches inside one page of the stack, because a search from the picker could return the
    // other page's view of the same type.
    ui::widgets::ImageGroupView* grid(int page) const
    {
        return picker->findChild<QStackedWidget*>()->widget(page)->findChild<ui::widgets::ImageGroupView*>();
    }
    ui::widgets::ListViewDelegatable* bar(int page) const
    {
        return picker->findChild<QStackedWidget*>()->widget(page)->findChild<ui::widgets::ListViewDelegatable*>();
    }
    ui::widgets::ResultsNotFoundWidget* noResults(int page) const
    {
        return picker->findChild<QStackedWidget*>()->widget(page)->findChild<ui::widgets::ResultsNotFoundWidget*>();
    }
    // The live cell of an item by its automation key.
    QWidget* cell(const QString& key) const { return picker->findChild<QWidget*>("EmojiStickerPicker_" + key); }
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // view. An index that is not laid out yet has no valid rectangle, which is why callers wait
    // for one first.
    void clickAt(ui::widgets::ImageGroupView* view, const QModelIndex& index)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    // The model has two levels, groups and their items. Without an item the index is that of the
    // group, which is its title in the grid. As row 0 is the shop, gridIndex(0, 1, 2) is the third
    // emoji of the first category.
    QModelIndex gridIndex(int page, int group, int item = -1) const
    {
        QAbstractItemModel* model = grid(page)->model();
        const QModelIndex g = model->index(group, 0);
        return item < 0 ? g : model->index(item, 0, g);
    }

    // Declared before the picker, so it is destroyed after it and the picker never outlives the
    // services it uses.
    testsupport::PickerServices services;
    std::unique_ptr<ui::widgets::EmojiStickerPicker> picker;
};

TEST_F(EmojiStickerPickerTest, BuildsTheEmojiPageOnceAtItsIconSize)
{
    open();
    // shop, five categories; no recent group before a pick.
    EXPECT_EQ(services.emojiModel()->rowCount(), 6);
    EXPECT_EQ(picker->currentTab(), 0);
    // The cell's widget may come only after a delayed layout, so it is awaited before its size and
    // tool tip are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(cell("smile_0")); }, kPickerWaitMs));
    EXPECT_EQ(cell("smile_0")->size(), QSize(40, 40));
    EXPECT_EQ(cell("smile_0")->toolTip(), QStringLiteral("face 0"));
    // Item 9 is the tenth: with 8 to a row it is second in the second row, one cell of 40 right of
    // and below the first item at (11, 28).
    EXPECT_EQ(grid(0)->visualRect(gridIndex(0, 1, 9)).topLeft(), QPoint(11 + 40, 28 + 40)) << "8 columns";
}

TEST_F(EmojiStickerPickerTest, SearchingHidesBarAndTitlesAndClearingBringsThemBack)
{
    open();
    // Scrolled down first, so that the value 0 after typing shows a real return to the top.
    grid(0)->verticalScrollBar()->setValue(200);
    // Typed in capitals although the names are in small letters, so the match must ignore case.
    QTest::keyClicks(emojiSearch(), QStringLiteral("FACE 1"));
    EXPECT_FALSE(bar(0)->isVisible());
    EXPECT_FALSE(grid(0)->isGrouped());
    EXPECT_EQ(grid(0)->verticalScrollBar()->value(), 0);
    // face 1, face 10..19, face 100 is not there: 11 results over the smile group.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(cell("smile_19")); }, kPickerWaitMs));
    EXPECT_FALSE(noResults(0)->isVisible());

    emojiSearch()->clear();
    EXPECT_TRUE(bar(0)->isVisible());
    EXPECT_TRUE(grid(0)->isGrouped());
}

TEST_F(EmojiStickerPickerTest, NoMatchShowsThePlaceholderAndBrowseAllClearsIt)
{
    open();
    const struct {
        int page;
        QString text;
    } cases[] = { { 0, "zebra" }, { 1, "zebra" } };
    // Page 1 needs a pack, because without one a sticker search never shows the notice.
    services.addPack(QStringLiteral("pals"), QStringLiteral("Good Pals"), 3);
    // The emoji case must come first: the picker opens on page 0, and only the sticker case clicks
    // its tab.
    for (const auto& c : cases) {
        if (c.page == 1)
            QTest::mouseClick(child<ui::widgets::PickerTabButton>("EmojiStickerPicker_StickersTabButton"), Qt::LeftButton);
        diduda::LineEdit* search = c.page == 0 ? emojiSearch() : stickerSearch();
        QTest::keyClicks(search, c.text);
        EXPECT_TRUE(noResults(c.page)->isVisible()) << c.page;
        EXPECT_FALSE(grid(c.page)->isVisible()) << c.page;
        // The notice repeats the search in capitals and quotes, so only the end of its text is
        // compared.
        EXPECT_TRUE(noResults(c.page)->text().endsWith(QStringLiteral("'ZEBRA'"))) << c.page;
        auto* browse = noResults(c.page)->findChild<diduda::BaseButton*>();
        ASSERT_TRUE(browse);
        // The button works by emptying the search field, and the empty search then brings the grid
        // back in place of the notice.
        QTest::mouseClick(browse, Qt::LeftButton);
        EXPECT_TRUE(search->text().isEmpty()) << c.page;
        EXPECT_FALSE(noResults(c.page)->isVisible()) << c.page;
        EXPECT_TRUE(grid(c.page)->isVisible()) << c.page;
    }
}

TEST_F(EmojiStickerPickerTest, WithoutPacksASearchNeverShowsThePlaceholder)
{
    open();
    // The sticker model holds only the shop entry.
    QTest::mouseClick(child<ui::widgets::PickerTabButton>("EmojiStickerPicker_StickersTabButton"), Qt::LeftButton);
    QTest::keyClicks(stickerSearch(), QStringLiteral("zebra"));
    EXPECT_FALSE(noResults(1)->isVisible()) << "the shop entry is a row; no pack can match";
}

// Without a pack the sticker tab says in one line where stickers come from, with the button that
// opens the sticker store; the first pack takes its place.
TEST_F(EmojiStickerPickerTest, WithoutPacksTheStickerTabOffersTheStore)
{
    open();
    // Listens before the tab is opened, so the count of 1 below also shows that opening the tab
    // does not ask for the store.
    QSignalSpy store(picker.get(), &ui::widgets::EmojiStickerPicker::storeButtonClicked);
    QTest::mouseClick(
        child<ui::widgets::PickerTabButton>("EmojiStickerPicker_StickersTabButton"), Qt::LeftButton);
    auto* empty = child<QWidget>("EmojiStickerPicker_NoStickers");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_FALSE(grid(1)->isVisible());
    auto* text = child<diduda::PlainText>("EmojiStickerPicker_NoStickersText");
    ASSERT_TRUE(text && text->isVisible());
    EXPECT_EQ(text->text(), QStringLiteral("No stickers yet: get some in the store."));
    auto* button = child<diduda::FlatButton>("EmojiStickerPicker_NoStickersStoreButton");
    ASSERT_TRUE(button && button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("Open sticker store"));
    // Both positions are mapped to the picker, since y values relative to different parents could
    // not be compared. The larger y means that the button is below the text.
    EXPECT_GT(button->mapTo(picker.get(), QPoint()).y(), text->mapTo(picker.get(), QPoint()).y());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(store.count(), 1);

    services.addPack(QStringLiteral("pals"), QStringLiteral("Good Pals"), 3);
    // The pack may arrive through queued signals, so the change is awaited. The grid must then
    // take the place of the empty page, not the no-results notice.
    QTRY_VERIFY(!empty->isVisible());
    EXPECT_TRUE(grid(1)->isVisible());
    EXPECT_FALSE(noResults(1)->isVisible());
}

TEST_F(EmojiStickerPickerTest, PickingAnEmojiRecordsAndAnnouncesIt)
{
    open();
    QVector<const duzi::emojione::Emoji*> picked;
    QObject::connect(picker.get(), &ui::widgets::EmojiStickerPicker::emojiClicked,
        [&picked](const duzi::emojione::Emoji* emoji) { picked << emoji; });
    // The index of a group stands for its title, which has a rectangle in the grid and can be
    // clicked like an item.
    const QModelIndex title = gridIndex(0, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(grid(0)->visualRect(title).isValid()); }, kPickerWaitMs));
    clickAt(grid(0), title);
    EXPECT_EQ(picked.count(), 0) << "a category title is no pick";

    const QModelIndex third = gridIndex(0, 1, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(grid(0)->visualRect(third).isValid()); }, kPickerWaitMs));
    clickAt(grid(0), third);
    ASSERT_EQ(picked.count(), 1);
    const duzi::emojione::Emoji* emoji = picked.at(0);
    ASSERT_TRUE(emoji);
    // Names count from 0, so the third item is "face 2".
    EXPECT_EQ(emoji->name(), QStringLiteral("face 2"));
    // The pick is stored by its text. Once the recent group has arrived it takes row 1, right
    // after the shop, so gridIndex(0, 1, ...) no longer points to the first category.
    ASSERT_EQ(services.settings.emojis.size(), 1);
    EXPECT_EQ(services.settings.emojis.at(0).code, emoji->text());
    // The recent group now leads the categories.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (services.emojiModel()->index(1, 0).data(core::models::NameRole).toString()) == (QStringLiteral("recent")); }, kPickerWaitMs)) << "services.emojiModel()->index(1, 0).data(core::models::NameRole).toString()";
}

TEST_F(EmojiStickerPickerTest, PickingAStickerAnnouncesItsPackOrNothing)
{
    open();
    services.addPack(QStringLiteral("pals"), QStringLiteral("Good Pals"), 3);
    QTest::mouseClick(child<ui::widgets::PickerTabButton>("EmojiStickerPicker_StickersTabButton"), Qt::LeftButton);
    QSignalSpy picked(picker.get(), &ui::widgets::EmojiStickerPicker::stickerClicked);
    // Group 0 is the shop, so group 1 is the pack just added, and its item 1 is the sticker
    // "pals-1.png".
    const QModelIndex sticker = gridIndex(1, 1, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(grid(1)->visualRect(sticker).isValid()); }, kPickerWaitMs));
    clickAt(grid(1), sticker);
    ASSERT_EQ(picked.count(), 1);
    // The signal carries the pack's id first and then the sticker's file name, while the settings
    // keep only the file name.
    EXPECT_EQ(picked.at(0), (QList<QVariant> { QStringLiteral("pals"), QStringLiteral("pals-1.png") }));
    ASSERT_EQ(services.settings.stickers.size(), 1);
    EXPECT_EQ(services.settings.stickers.at(0).code, QStringLiteral("pals-1.png"));

    // The manager no longer builds this pack's stickers: nothing is sent.
    services.manager->known.clear();
    const QModelIndex again = gridIndex(1, 1, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(grid(1)->visualRect(again).isValid()); }, kPickerWaitMs));
    clickAt(grid(1), again);
    // The count stays at the 1 of the first pick, so the second click added nothing.
    EXPECT_EQ(picked.count(), 1);
}

TEST_F(EmojiStickerPickerTest, StickerSearchMatchesPacksByNameTitleAndTag)
{
    open();
    // Only the tag "cats" can match "CAT" here: neither "pals" nor "Good Pals" contains it. The
    // match ignores case and takes part of a tag.
    services.addPack(QStringLiteral("pals"), QStringLiteral("Good Pals"), 3, { QStringLiteral("cats") });
    services.addPack(QStringLiteral("dogs"), QStringLiteral("Woof"), 2);
    QTest::mouseClick(child<ui::widgets::PickerTabButton>("EmojiStickerPicker_StickersTabButton"), Qt::LeftButton);
    QTest::keyClicks(stickerSearch(), QStringLiteral("CAT"));
    // Cell keys are the pack's id and the sticker's number from 0, so "pals_2" is the last of
    // three. Its cell shows that a matching pack appears whole.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(cell("pals_2")); }, kPickerWaitMs));
    EXPECT_FALSE(bar(1)->isVisible());
    // A pack that is filtered out may have no cell at all or a hidden one, and both are right.
    EXPECT_FALSE(cell("dogs_0") && cell("dogs_0")->isVisible());
}

TEST_F(EmojiStickerPickerTest, TabsSwitchPagesAndTheStickerPageMarksPacksRead)
{
    open();
    QSignalSpy tabChanges(picker.get(), &ui::widgets::EmojiStickerPicker::currentTabChanged);
    auto* emojiTab = child<ui::widgets::PickerTabButton>("EmojiStickerPicker_EmojisTabButton");
    auto* stickerTab = child<ui::widgets::PickerTabButton>("EmojiStickerPicker_StickersTabButton");
    EXPECT_TRUE(emojiTab->isChecked());
    // The variant follows the checked state: 1 for the current tab and 0 for the other.
    EXPECT_EQ(emojiTab->variant(), 1);
    EXPECT_EQ(stickerTab->variant(), 0);
    // Opening the picker may already have written, so the rounds are counted from here and not
    // from zero.
    const int writes = services.settings.readPackWrites;
    // Two rounds show that the packs are marked read at each visit to the sticker page, not only
    // at the first.
    for (int round = 1; round <= 2; ++round) {
        QTest::mouseClick(stickerTab, Qt::LeftButton);
        EXPECT_EQ(picker->currentTab(), 1);
        EXPECT_TRUE(stickerTab->isChecked());
        EXPECT_FALSE(emojiTab->isChecked());
        EXPECT_EQ(stickerTab->variant(), 1);
        EXPECT_EQ(emojiTab->variant(), 0);
        EXPECT_EQ(services.settings.readPackWrites, writes + round) << "each showing of the sticker page";
        QTest::mouseClick(emojiTab, Qt::LeftButton);
        EXPECT_EQ(picker->currentTab(), 0);
    }
    // Two clicks in each of two rounds, each announced exactly once.
    EXPECT_EQ(tabChanges.count(), 4);
}

TEST_F(EmojiStickerPickerTest, StoreEntryOfTheBarIsForwardedOnce)
{
    open();
    QSignalSpy store(picker.get(), &ui::widgets::EmojiStickerPicker::storeButtonClicked);
    QTest::mouseClick(child<ui::widgets::PickerTabButton>("EmojiStickerPicker_StickersTabButton"), Qt::LeftButton);
    // Looked up again before the second click, since a refilled bar may have replaced the button
    // and left this pointer dangling.
    diduda::BaseButton* button = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool((button = bar(1)->findChild<diduda::BaseButton*>("EmojiStickerPicker_StickersStoreButton"))
            && button->isVisible()); }, kPickerWaitMs));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(store.count(), 1);
    // Refilled by a pack arriving: still one signal per click.
    services.addPack(QStringLiteral("pals"), QStringLiteral("Good Pals"), 1);
    // Lets the bar take in the new pack before the button is looked up, so the second click tests
    // the refilled bar. A connection made twice would raise the count to 3.
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool((button = bar(1)->findChild<diduda::BaseButton*>("EmojiStickerPicker_StickersStoreButton"))
            && button->isVisible()); }, kPickerWaitMs));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(store.count(), 2);
}

TEST_F(EmojiStickerPickerTest, PopUpShowsAbovePointAndHidesAfterTheStore)
{
    // Needs no open(): the pop-up brings its own picker.
    ui::widgets::EmojiPopup popup;
    ASSERT_TRUE(popup.picker());
    EXPECT_EQ(popup.picker()->size(), QSize(342, 400));
    EXPECT_EQ(popup.objectName(), QStringLiteral("EmojiPopup"));
    QSignalSpy store(&popup, &ui::widgets::EmojiPopup::storeButtonClicked);
    popup.showAbove(QPoint(500, 700));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.frame()));
    // The point given is the picker's bottom left corner: x stays 500, and the top is 700 - 400 =
    // 300. The picker is measured, not the frame around it.
    EXPECT_EQ(popup.picker()->mapToGlobal(QPoint(0, 0)), QPoint(500, 300));
    EXPECT_TRUE(popup.isVisible());
    // Emitted by hand in place of a click on the store button. The pop-up must pass the signal on
    // and hide itself.
    emit popup.picker()->storeButtonClicked();
    EXPECT_EQ(store.count(), 1);
    EXPECT_FALSE(popup.isVisible());
}

} // namespace
