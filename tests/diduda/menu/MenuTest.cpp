/*
 * Checks the pop-up menu from outside, through its QMenu, and from inside, through the frames and
 * labels of its items. Calls to exec() block, so the keys that end them are queued beforehand and
 * delivered by the menu's own event loop. Items may be deleted later rather than at once, so tests
 * flush the deferred deletions before looking at guarded pointers. The tests for a doubled pixel
 * ratio skip themselves on other displays, and the last test runs them again under Xvfb.
 */
#include "diduda/menu/Menu.h"
#include "diduda/PlainText.h"
#include "diduda/menu/Menu_p.h"
#include "diduda/menu/SeparatorAction.h"
#include "diduda/menu/TextAction.h"
#include "diduda/menu/TextAction_p.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "duzi/display/DisplayScale.h"
#include "tests/support/Shots.h"
#include "tests/support/XvfbRerun.h"

using diduda::menu::Menu;
using diduda::menu::TextAction;

namespace {

// The cast is unchecked, so pass only actions that really are TextActions; a separator is not one.
TextAction::Frame* frameOf(QAction* action)
{
    return static_cast<TextAction*>(action)->frame();
}

int textStart(QAction* action)
{
    TextAction::Frame* frame = frameOf(action);
    frame->resize(200, 24);
    // The frame is never shown here, so its layout is run by hand; otherwise the label's x would
    // not yet reflect the new size.
    frame->layout->activate();
    return frame->textLabel->x();
}

// Chooses an item of the running menu with the keyboard once exec() has started.
void chooseLater(QMenu* window, int downs, Qt::Key last = Qt::Key_Return)
{
    // The zero timer fires only once an event loop runs, which is the one inside exec(), so this
    // must be called before exec(). With window as context, the timer is dropped if the window
    // dies first.
    QTimer::singleShot(0, window, [window, downs, last] {
        // With nothing highlighted, the first Down lands on the first item, so downs = 2 chooses
        // the second.
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, last);
    });
}

class MenuTest : public ::testing::Test
{
protected:
    QWidget owner;
    // Created on the heap because one test deletes the menu while it is running.
    Menu* menu = new Menu(&owner);
};

TEST_F(MenuTest, TextStartsAfterTheIconColumn)
{
    EXPECT_EQ(textStart(menu->addTextAction("default column")), 26); // 6 + 14 + 6
    // Without the column the text has an inset of its own: 20, not 26 - 14 = 12.
    EXPECT_EQ(textStart(menu->addTextAction("no column", 0)), 20);
    EXPECT_EQ(frameOf(menu->addTextAction("row"))->minimumHeight(), 24);
}

TEST_F(MenuTest, CheckableItemShowsAnEmptyColumnOrTheCheckMark)
{
    QAction* action = menu->addTextAction("Mute");
    action->setCheckable(true);
    // The unchecked item holds a fully transparent pixmap as wide as the default column. Pixmap
    // sizes count device pixels, so 14x14 and 12x12 hold at a pixel ratio of 1.
    const QPixmap empty = frameOf(action)->iconLabel->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(empty.size(), QSize(14, 14));
    EXPECT_EQ(empty.toImage().pixelColor(7, 7).alpha(), 0);
    action->setChecked(true);
    const QImage mark = frameOf(action)->iconLabel->pixmap(Qt::ReturnByValue).toImage();
    EXPECT_EQ(mark.size(), QSize(12, 12));
    // Looks for the strongest alpha anywhere in the mark, so the test does not depend on the
    // mark's exact shape.
    int strongest = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            strongest = qMax(strongest, mark.pixelColor(x, y).alpha());
    EXPECT_GT(strongest, 200);
}

TEST_F(MenuTest, DisabledItemGreysAndIsNotHighlighted)
{
    QAction* action = menu->addAction(":/assets/win/close_button", "Close");
    QAction* other = menu->addTextAction("Other");
    action->setEnabled(false);
    // Text is black at varying opacity: 51 of 255 is 20% for a disabled item, 204 is 80% for a
    // highlighted one and 153 is 60% for an ordinary one.
    EXPECT_EQ(frameOf(action)->textLabel->textColor(), QColor(0, 0, 0, 51));
    EXPECT_EQ(frameOf(action)->iconLabel->width(), 46);
    // Made active directly, past any check on mouse or keys, so it is the item itself that must
    // refuse the highlight.
    menu->menu()->setActiveAction(action);
    EXPECT_FALSE(frameOf(action)->hovered);
    menu->menu()->setActiveAction(other);
    EXPECT_TRUE(frameOf(other)->hovered);
    EXPECT_EQ(frameOf(other)->textLabel->textColor(), QColor(0, 0, 0, 204));
}

TEST_F(MenuTest, ExactlyOneItemIsHighlightedAndLeavingRemovesIt)
{
    QAction* first = menu->addTextAction("First");
    QAction* second = menu->addTextAction("Second");
    QStringList hovered;
    QObject::connect(menu, &Menu::hovered, [&hovered](QAction* a) { hovered << a->text(); });
    menu->menu()->setActiveAction(first);
    menu->menu()->setActiveAction(second);
    EXPECT_FALSE(frameOf(first)->hovered);
    EXPECT_TRUE(frameOf(second)->hovered);
    EXPECT_EQ(hovered, QStringList({ "First", "Second" }));
    auto* item = static_cast<TextAction*>(second);
    // Emitted by hand in place of a pointer leaving the item; the highlight must go although no
    // other item takes it.
    emit item->unhovered(item);
    EXPECT_FALSE(frameOf(second)->hovered);
    EXPECT_EQ(frameOf(second)->textLabel->textColor(), QColor(0, 0, 0, 153));
}

TEST_F(MenuTest, HidingTheOwnerClosesTheMenu)
{
    // The owner has to be visible first, since hiding a widget that was never shown sends no hide
    // event.
    owner.show();
    menu->addTextAction("Item");
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
    menu->menu()->popup(QPoint(50, 50));
    ASSERT_TRUE(menu->menu()->isVisible());
    owner.hide();
    EXPECT_FALSE(menu->menu()->isVisible());
}

TEST_F(MenuTest, ExecReturnsTheChosenActionOrNull)
{
    menu->addTextAction("First");
    QAction* second = menu->addTextAction("Second");
    QList<QAction*> triggered;
    QObject::connect(menu, &Menu::triggered, [&triggered](QAction* a) { triggered << a; });
    chooseLater(menu->menu(), 2);
    EXPECT_EQ(menu->exec(QPoint(100, 100)), second);
    EXPECT_EQ(triggered, QList<QAction*>({ second }));
    EXPECT_FALSE(frameOf(second)->hovered);

    // The Down highlights an item before Escape, which shows that a highlighted but unchosen item
    // is not returned.
    chooseLater(menu->menu(), 1, Qt::Key_Escape);
    EXPECT_EQ(menu->exec(QPoint(100, 100)), nullptr);
}

TEST_F(MenuTest, LiteralTextShowsAsGivenAndIsNoShortcut)
{
    struct Row
    {
        const char* given;
        // The letter that would become the item's shortcut if an ampersand in the text were taken
        // as a marker.
        Qt::Key key;
    };
    const Row rows[] = { { "a&b", Qt::Key_B }, { "Q&&A", Qt::Key_A }, { "&x & y", Qt::Key_X } };
    for (const Row& row : rows) {
        const QString given = QString::fromUtf8(row.given);
        QAction* item = menu->addTextAction(TextAction::literalText(given));
        EXPECT_EQ(frameOf(item)->textLabel->text().toStdString(), row.given);
        // A text set later must be treated like the one given at creation.
        item->setText(TextAction::literalText(given + QStringLiteral("!")));
        EXPECT_EQ(frameOf(item)->textLabel->text(), given + QStringLiteral("!"));
        // Alone in the menu, a shortcut key would choose the item at once.
        chooseLater(menu->menu(), 0, row.key);
        // Queued after the key, so it closes the menu if the key did nothing; without it exec()
        // would never return. Had the key chosen the item, exec() would give that item instead of
        // null.
        QTimer::singleShot(0, menu->menu(), [this] { menu->menu()->close(); });
        EXPECT_EQ(menu->exec(QPoint(100, 100)), nullptr) << row.given;
        menu->clear();
    }
}

TEST_F(MenuTest, ASlotThatDeletesTheMenuDuringExec)
{
    menu->addTextAction("Delete me");
    QPointer<Menu> guard(menu);
    // Deletes the menu while its exec() is still on the stack. That call must then return null
    // even though an item was triggered.
    QObject::connect(menu, &Menu::triggered, [&guard] { delete guard.data(); });
    chooseLater(menu->menu(), 1);
    EXPECT_EQ(menu->exec(QPoint(100, 100)), nullptr);
    EXPECT_TRUE(guard.isNull());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MenuTest, ClearDeletesItemsOfMenuAndSubMenuButKeepsTheSubMenuController)
{
    QPointer<QAction> item = menu->addTextAction("Item");
    QPointer<Menu> sub = menu->addMenu("More");
    QPointer<QAction> subItem = sub->addTextAction("Inner");
    ASSERT_FALSE(menu->isEmpty());
    menu->clear();
    EXPECT_TRUE(menu->isEmpty());
    EXPECT_TRUE(sub->isEmpty());
    // No event loop runs here, so objects waiting on deleteLater() would stay alive without this
    // call.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(item.isNull());
    EXPECT_TRUE(subItem.isNull());
    EXPECT_FALSE(sub.isNull());

    // A sub-menu added with an icon behaves differently: clear() takes its controller too, so a
    // pointer to it must not be used afterwards.
    QPointer<Menu> iconSub = menu->addMenu("Icons", QString(":/assets/checkmark"));
    menu->clear();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(iconSub.isNull()); // its parent is the window
}

TEST(MenuWithoutParent, RunsAndDies)
{
    // With no parent to delete it, the menu belongs to the test.
    auto* menu = new Menu(nullptr);
    menu->addTextAction("Alone");
    chooseLater(menu->menu(), 1);
    EXPECT_NE(menu->exec(QPoint(10, 10)), nullptr);
    delete menu;
}

TEST(MenuSeparator, LineIsInsetAndOnePixelBelowTheMiddle)
{
    diduda::menu::SeparatorAction separator(nullptr);
    auto* frame = separator.defaultWidget();
    frame->resize(100, frame->height());
    EXPECT_EQ(frame->height(), 19);
    QImage image(frame->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Drawing only the children leaves out the window background, so pixels off the line stay
    // transparent.
    frame->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Rows run from 0 to 18 with 9 in the middle, so the line lies in row 10. It starts at x = 20,
    // and 39 of 255 is about 15% black.
    EXPECT_EQ(image.pixelColor(50, 10), QColor(0, 0, 0, 39));
    EXPECT_EQ(image.pixelColor(50, 9).alpha(), 0);
    EXPECT_EQ(image.pixelColor(19, 10).alpha(), 0);
    EXPECT_EQ(image.pixelColor(20, 10), QColor(0, 0, 0, 39));
}

} // namespace

// On a screen scaled by two the items' pictures are drawn with twice the pixels, not enlarged.
void expectDrawnAtPixelRatioTwo(QAction* action)
{
    QLabel* icon = frameOf(action)->iconLabel;
    const QPixmap pixmap = icon->pixmap(Qt::ReturnByValue);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_FALSE(pixmap.isNull()) << action->text().toStdString();
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0) << action->text().toStdString();
    // The pixmap's size is in device pixels and the label's in logical ones, so a 12x12 label
    // needs 24x24 pixels.
    EXPECT_EQ(pixmap.size(), icon->size() * 2) << action->text().toStdString();
}

class MenuIconsAtScaleTwo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running at all.
        if (!testsupport::onXDisplay() || appDevicePixelRatio() != 2.0)
            GTEST_SKIP() << "needs a display scaled by two (run again by MenuIcons.UnderXvfbAtScaleTwo)";
    }

    QWidget owner;
    // Declared after owner and so destroyed before it, while its parent still exists.
    Menu menu { &owner };
};

TEST_F(MenuIconsAtScaleTwo, AnItemsIconIsDrawnAtTheScreensPixelRatio)
{
    expectDrawnAtPixelRatioTwo(menu.addAction(":/assets/checkmark", "Done"));
    menu.menu()->popup(QPoint(100, 100));
    QWidget* window = QApplication::activePopupWidget();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Not a design comparison (those are at 96 DPI): the scaled picture, to look at.
    QDir().mkpath(testsupport::shotsFolder());
    window->grab().save(testsupport::shotsFolder() + QStringLiteral("/menu-icons-scale-two.png"));
    window->close();
}

TEST_F(MenuIconsAtScaleTwo, TheCheckMarkAndItsEmptyColumnToo)
{
    QAction* checked = menu.addTextAction("Checked");
    checked->setCheckable(true);
    // The transparent pixmap of the unchecked item is tested first, then the mark that replaces
    // it.
    expectDrawnAtPixelRatioTwo(checked);
    checked->setChecked(true);
    expectDrawnAtPixelRatioTwo(checked);
}

TEST(MenuIcons, UnderXvfbAtScaleTwo)
{
    // The filter must follow the fixture's name, or the rerun finds no tests. It does not match
    // this test, so the rerun cannot start itself again.
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"), QStringLiteral("MenuIconsAtScaleTwo.*"), 2, 120,
        QStringLiteral("menu icons at scale 2") };
    // Gives the rerun the pixel ratio of 2 that the fixture's SetUp asks for.
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}
