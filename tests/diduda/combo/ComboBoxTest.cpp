/*
 * Checks the combo box from the outside: its entries and current index, the order of its signals,
 * keys and mouse, the pop-up's place and size, and the colours it paints. Small helpers walk from
 * the box to its pop-up, the list inside and a row of it, and write the signals into one text log
 * that can be compared as a whole. A table of short scripts covers the index rules; a fixture with
 * a box on a host window serves the tests of input and geometry; the rest build a box of their
 * own. Translucency and compositor shadows are overridden for the whole process, so the tests that
 * set them must reset them at their end.
 */
#include "diduda/ComboBox.h"
#include "diduda/ComboBoxItem.h"
#include "diduda/ComboBoxPopup.h"
#include "diduda/LineEdit.h"
#include "diduda/List.h"
#include "diduda/base/Translucency.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using diduda::ComboBox;
using diduda::ComboBoxEntry;
using diduda::ComboBoxItem;
using diduda::ComboBoxPopup;

namespace {

// Every signal of the box in one ordered log; "activated" also notes whether the pop-up was open.
void logComboSignals(ComboBox& box, QStringList& log)
{
    QObject::connect(
        &box, &ComboBox::currentIndexChanged, [&log](int i) { log << QStringLiteral("current(%1)").arg(i); });
    // The " open" suffix makes the order of closing and activating visible: an expected
    // "activated(2)" without it also demands that the pop-up had closed before the signal came.
    QObject::connect(&box, &ComboBox::activated, [&log, &box](int i) {
        log << QStringLiteral("activated(%1)%2").arg(i).arg(box.isPopupVisible() ? " open" : "");
    });
    QObject::connect(&box, &ComboBox::popupShowed, [&log] { log << QStringLiteral("popup"); });
    // The signal is overloaded, so qOverload names the form that also tells whether text was put
    // in or taken out.
    QObject::connect(&box, qOverload<const QString&, bool>(&ComboBox::editTextChanged),
        [&log](const QString& text, bool inserted) {
            log << QStringLiteral("edited(%1,%2)").arg(text).arg(inserted ? "inserted" : "removed");
        });
}

QStringList comboTexts(const ComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

// The pop-up is a child of the box and is there before it is first opened: the table tests read
// rows of boxes that were never shown.
ComboBoxPopup* popupOf(const ComboBox& box)
{
    return box.findChild<ComboBoxPopup*>();
}

diduda::List* listOf(const ComboBox& box)
{
    return qobject_cast<diduda::List*>(popupOf(box)->widget());
}

// Gives null when the list's item at that index is not a ComboBoxItem; the callers use the result
// unchecked, so they must pass the index of an existing entry.
ComboBoxItem* rowOf(const ComboBox& box, int index)
{
    return qobject_cast<ComboBoxItem*>(listOf(box)->item(index));
}

// One case of the table: a box to start from, one action, and what must be true after it. The log
// starts after the entries and the current index are set, so expectedLog lists what run caused and
// nothing from the preparation.
struct ComboScript
{
    const char* name;
    int items; // "a", "b", "c", ...
    int current; // made current before the log starts; -1 keeps none
    std::function<void(ComboBox&)> run;
    QStringList expectedLog;
    int expectedCurrent;
    QStringList expectedTexts;
};

class ComboBoxIndexes : public ::testing::TestWithParam<ComboScript>
{
};

// Builds the box, runs the script, then compares three views of the result: the signals, the box's
// own index and texts, and the list's rows. The last comparison catches a change that reached the
// entries but left the rows with old indexes or texts.
TEST_P(ComboBoxIndexes, KeepTheCurrentEntryAndReportInOrder)
{
    const ComboScript& script = GetParam();
    QWidget host;
    auto* box = new ComboBox(&host);
    box->resize(150, 28);
    // Each entry's data is its starting index, so entry 0 is "a" with 0 and entry 2 is "c" with 2.
    for (int i = 0; i < script.items; ++i)
        box->addItem(QString(QChar('a' + i)), i);
    box->setCurrentIndex(script.current);
    QStringList log;
    logComboSignals(*box, log);

    script.run(*box);

    EXPECT_EQ(log, script.expectedLog);
    EXPECT_EQ(box->currentIndex(), script.expectedCurrent);
    EXPECT_EQ(comboTexts(*box), script.expectedTexts);
    // Rows of the list match the entries, in order and by index.
    ASSERT_EQ(listOf(*box)->count(), box->count());
    for (int i = 0; i < box->count(); ++i) {
        EXPECT_EQ(rowOf(*box, i)->index(), i);
        EXPECT_EQ(rowOf(*box, i)->text(), box->itemText(i));
    }
    // Painting reads only existing entries.
    EXPECT_FALSE(box->grab().isNull());
}

// Sends the key to the box itself and not to whatever has the focus, because the table's host
// window is never shown.
void comboKeyPress(ComboBox& box, Qt::Key key)
{
    QTest::keyClick(&box, key);
}

// The cases fix which changes are reported. Taking out an entry reports the current index even
// when it stays the same, while inserting before it moves it silently: with "b" current at 1,
// inserting "x" at 0 makes it 2 and logs nothing. A step by key gives "current" and then
// "activated"; setCurrentIndex gives "current" alone, and neither speaks when the index does not
// change.
INSTANTIATE_TEST_SUITE_P(Table, ComboBoxIndexes,
    ::testing::Values(
        ComboScript { "RemoveBeforeCurrent", 3, 2, [](ComboBox& b) { b.removeItem(0); }, { "current(1)" }, 1,
            { "b", "c" } },
        ComboScript { "RemoveCurrent", 3, 1, [](ComboBox& b) { b.removeItem(1); }, { "current(-1)" }, -1,
            { "a", "c" } },
        ComboScript { "RemoveAfterCurrentStillReports", 3, 0, [](ComboBox& b) { b.removeItem(2); },
            { "current(0)" }, 0, { "a", "b" } },
        ComboScript { "RemoveOutsideDoesNothing", 2, 0,
            [](ComboBox& b) {
                // The two nearest indexes outside a box of two entries, one on each side; neither
                // may remove anything or send a signal.
                b.removeItem(-1);
                b.removeItem(2);
            },
            {}, 0, { "a", "b" } },
        ComboScript { "InsertBeforeCurrentShiftsSilently", 2, 1, [](ComboBox& b) { b.insertItem(0, "x"); }, {},
            2, { "x", "a", "b" } },
        ComboScript { "InsertBelowZeroGoesFirst", 2, -1, [](ComboBox& b) { b.insertItem(-3, "x"); }, {}, -1,
            { "x", "a", "b" } },
        ComboScript { "InsertPastTheEndGoesLast", 2, -1, [](ComboBox& b) { b.insertItem(7, "x"); }, {}, -1,
            { "a", "b", "x" } },
        ComboScript { "AddItemsInsertsInOrder", 1, 0,
            [](ComboBox& b) { b.addItems({ ComboBoxEntry { "x", 1, {}, {} }, ComboBoxEntry { "y", 2, {}, {} } }); },
            {}, 0, { "a", "x", "y" } },
        ComboScript { "SetCurrentIndexDoesNotActivate", 3, -1, [](ComboBox& b) { b.setCurrentIndex(2); },
            { "current(2)" }, 2, { "a", "b", "c" } },
        ComboScript { "SetCurrentIndexSameIndexIsSilent", 3, 1, [](ComboBox& b) { b.setCurrentIndex(1); }, {},
            1, { "a", "b", "c" } },
        ComboScript { "SetCurrentIndexOutsideIsIgnored", 3, 1,
            [](ComboBox& b) {
                // Both lie outside 0 to 2 and are ignored. Of the negative values -1 is special:
                // the next case shows that it clears the choice.
                b.setCurrentIndex(8);
                b.setCurrentIndex(-4);
            },
            {}, 1, { "a", "b", "c" } },
        ComboScript { "SetCurrentIndexMinusOneClears", 3, 1, [](ComboBox& b) { b.setCurrentIndex(-1); },
            { "current(-1)" }, -1, { "a", "b", "c" } },
        ComboScript { "EmptyBoxIgnoresEverything", 0, -1,
            [](ComboBox& b) {
                // With no entries there is nothing to choose or step to, and the empty log also
                // shows that the pop-up does not open.
                b.setCurrentIndex(0);
                comboKeyPress(b, Qt::Key_Down);
                b.showPopup();
            },
            {}, -1, {} },
        ComboScript { "UpWithoutCurrentTakesTheFirst", 3, -1, [](ComboBox& b) { comboKeyPress(b, Qt::Key_Up); },
            { "current(0)", "activated(0)" }, 0, { "a", "b", "c" } },
        ComboScript { "DownStepsAndActivates", 3, 0, [](ComboBox& b) { comboKeyPress(b, Qt::Key_Down); },
            { "current(1)", "activated(1)" }, 1, { "a", "b", "c" } },
        ComboScript { "DownOnTheLastIsSilent", 3, 2, [](ComboBox& b) { comboKeyPress(b, Qt::Key_Down); }, {}, 2,
            { "a", "b", "c" } },
        ComboScript { "UpOnTheFirstIsSilent", 3, 0, [](ComboBox& b) { comboKeyPress(b, Qt::Key_Up); }, {}, 0,
            { "a", "b", "c" } },
        ComboScript { "HomeTakesTheFirst", 3, 2, [](ComboBox& b) { comboKeyPress(b, Qt::Key_Home); },
            { "current(0)", "activated(0)" }, 0, { "a", "b", "c" } },
        ComboScript { "EndTakesTheLast", 3, 0, [](ComboBox& b) { comboKeyPress(b, Qt::Key_End); },
            { "current(2)", "activated(2)" }, 2, { "a", "b", "c" } },
        ComboScript { "HomeOnTheFirstIsSilent", 3, 0, [](ComboBox& b) { comboKeyPress(b, Qt::Key_Home); }, {}, 0,
            { "a", "b", "c" } },
        ComboScript { "ClearReportsMinusOne", 3, 1, [](ComboBox& b) { b.clear(); }, { "current(-1)" }, -1, {} },
        ComboScript { "AddAfterLastItemGoesAfterIt", 1, 0,
            [](ComboBox& b) {
                // The last item is not pinned to the end: an entry added later goes below it, and
                // the current index 0 stays without a signal.
                b.setLastItem("more");
                b.addItem("x");
            },
            {}, 0, { "a", "more", "x" } }),
    [](const auto& info) { return std::string(info.param.name); });

// A box of 150 by 28 at (20, 20) on a host that owns it. The host starts hidden, so tests that
// need a real window show it themselves, and log_ stays empty until a test connects it with
// logComboSignals.
class ComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_.resize(400, 300);
        box_ = new ComboBox(&host_);
        box_->setGeometry(20, 20, 150, 28);
    }

    void addLetters(int n)
    {
        for (int i = 0; i < n; ++i)
            box_->addItem(QString(QChar('a' + i)), i);
    }

    QWidget host_;
    ComboBox* box_ = nullptr;
    QStringList log_;
};

// With the texts "a", "b", "b", a search by text answers the first match, 1, and tells capitals
// apart. The search for the data 7 finds the second "b" at 2. Adding entries makes none current,
// so the current text is empty.
TEST_F(ComboBoxTest, LookupsOutsideTheItemsAnswerEmpty)
{
    addLetters(2);
    box_->addItem(QStringLiteral("b"), 7);
    EXPECT_EQ(box_->itemText(2), QStringLiteral("b"));
    EXPECT_EQ(box_->itemText(5), QString());
    EXPECT_EQ(box_->itemText(-1), QString());
    EXPECT_FALSE(box_->itemData(-1).isValid());
    EXPECT_EQ(box_->findText(QStringLiteral("b")), 1);
    EXPECT_EQ(box_->findText(QStringLiteral("B")), -1);
    EXPECT_EQ(box_->findData(7), 2);
    EXPECT_EQ(box_->findData(42), -1);
    EXPECT_EQ(box_->currentText(), QString());
}

// The last item is an ordinary row as far as count and index go: after two letters it is row 2 of
// 3. Each way of taking that row out, by index, by its own call or by clearing, must also drop the
// mark that there is a last item.
TEST_F(ComboBoxTest, LastItemNeverOutlivesItsRow)
{
    addLetters(2);
    box_->setLastItem(QStringLiteral("Add account"), 99);
    ASSERT_TRUE(box_->hasLastItem());
    EXPECT_TRUE(box_->isLastItem(2));
    EXPECT_FALSE(box_->isLastItem(0));
    EXPECT_EQ(box_->count(), 3);
    // Made current so that its removal has to reset the current index too; the painting that
    // follows would otherwise ask for an entry that is gone.
    box_->setCurrentIndex(2);

    box_->removeItem(2);
    EXPECT_FALSE(box_->hasLastItem());
    EXPECT_EQ(box_->currentIndex(), -1);
    EXPECT_FALSE(box_->grab().isNull());

    box_->setLastItem(QStringLiteral("Add account"));
    box_->removeLastItem();
    EXPECT_FALSE(box_->hasLastItem());
    EXPECT_EQ(comboTexts(*box_), QStringList({ "a", "b" }));
    box_->removeLastItem(); // nothing left to remove
    EXPECT_EQ(box_->count(), 2);

    box_->setLastItem(QStringLiteral("x"));
    box_->clearItems();
    EXPECT_FALSE(box_->hasLastItem());
    EXPECT_EQ(box_->count(), 0);
}

// The log must read "popup", "current(2)", "activated(2)", and the missing " open" shows the
// pop-up was closed by the time of the activation.
TEST_F(ComboBoxTest, PressingARowSelectsHidesThenActivates)
{
    addLetters(3);
    box_->setCurrentIndex(0);
    logComboSignals(*box_, log_);
    host_.show();
    box_->showPopup();
    ASSERT_TRUE(box_->isPopupVisible());

    QTest::mouseClick(rowOf(*box_, 2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(log_, QStringList({ "popup", "current(2)", "activated(2)" }));
    EXPECT_FALSE(box_->isPopupVisible());

    log_.clear();
    box_->showPopup();
    // Row 2 is current already, so the index is not reported again, but choosing it still counts
    // as an activation.
    rowOf(*box_, 2)->activate();
    EXPECT_EQ(log_, QStringList({ "popup", "activated(2)" }));
}

// The box is deleted inside currentIndexChanged, which comes before "activated", so the rest of
// the row's activation runs with the box gone and must not touch it. A deleted child leaves its
// parent's list, so host_ does not delete it a second time.
TEST_F(ComboBoxTest, ARowDeletingTheBoxFromActivatedIsSurvived)
{
    addLetters(2);
    QPointer<ComboBox> guard(box_);
    QObject::connect(box_, &ComboBox::currentIndexChanged, [&] { delete box_; });
    host_.show();
    box_->showPopup();
    rowOf(*box_, 1)->activate();
    EXPECT_TRUE(guard.isNull());
}

TEST_F(ComboBoxTest, KeysOpenAndCloseThePopupAndHoverHighlightsOneRow)
{
    addLetters(3);
    box_->setCurrentIndex(1);
    host_.show();
    for (Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter }) {
        QTest::keyClick(box_, key);
        EXPECT_TRUE(box_->isPopupVisible()) << key;
        // Opening selects the current entry's row, whatever row was highlighted before.
        EXPECT_EQ(listOf(*box_)->selectedIndexes(), QVector<int>({ 1 }));
        QTest::keyClick(box_, Qt::Key_Escape);
        EXPECT_FALSE(box_->isPopupVisible()) << key;
    }

    box_->showPopup();
    // The event is sent to the row directly, so the test does not depend on where the real pointer
    // stands.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(rowOf(*box_, 2), &enter);
    EXPECT_EQ(listOf(*box_)->selectedIndexes(), QVector<int>({ 2 }));
    EXPECT_TRUE(rowOf(*box_, 2)->isHighlighted());
    EXPECT_FALSE(rowOf(*box_, 1)->isHighlighted());
    // An index past the last row, 2, is not ignored here: it takes the highlight away from every
    // row.
    box_->highlightItem(9);
    EXPECT_TRUE(listOf(*box_)->selectedIndexes().isEmpty());

    // A box that is disabled or hidden must not leave its list standing on the screen, so both
    // close it.
    box_->setEnabled(false);
    EXPECT_FALSE(box_->isPopupVisible());
    box_->setEnabled(true);
    box_->showPopup();
    box_->hide();
    EXPECT_FALSE(box_->isPopupVisible());
}

// The open list has the keyboard: the arrows step the choice, shown in the list; Return closes it
// on that choice, Escape too.
TEST_F(ComboBoxTest, TheOpenListTakesTheArrowsAndReturn)
{
    addLetters(4);
    box_->setCurrentIndex(1);
    host_.show();
    QSignalSpy activated(box_, &diduda::ComboBox::activated);
    box_->showPopup();
    ASSERT_TRUE(box_->isPopupVisible());
    // The keys go to the list's own window, as they would from a real keyboard while it is open,
    // and not to the box behind it.
    QWidget* list = listOf(*box_)->window();
    ASSERT_NE(list, box_->window()) << "the list is a window of its own";
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(box_->currentIndex(), 3);
    EXPECT_EQ(listOf(*box_)->selectedIndexes(), QVector<int>({ 3 })) << "the list shows the step";
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(box_->currentIndex(), 2);
    // One activation for each of the three steps, 1 to 2, 2 to 3 and back to 2. Home, End and Up
    // add three more, which makes the 6 below.
    EXPECT_EQ(activated.count(), 3);
    EXPECT_TRUE(box_->isPopupVisible());
    // Home and End go to the list's ends, shown in it, as in any list.
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(box_->currentIndex(), 0);
    EXPECT_EQ(listOf(*box_)->selectedIndexes(), QVector<int>({ 0 }));
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(box_->currentIndex(), 3);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(activated.count(), 6);
    EXPECT_TRUE(box_->isPopupVisible());
    // Return finds entry 2 already chosen by the steps, so it closes the list and leaves the index
    // alone.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(box_->isPopupVisible());
    EXPECT_EQ(box_->currentIndex(), 2);
    box_->showPopup();
    QTest::keyClick(listOf(*box_)->window(), Qt::Key_Escape);
    EXPECT_FALSE(box_->isPopupVisible());
}

// The events go straight to the box, past the open pop-up, so it is the box's own toggling that is
// tested here.
TEST_F(ComboBoxTest, ClickOnTheBoxTogglesThePopup)
{
    addLetters(2);
    host_.show();
    logComboSignals(*box_, log_);
    QTest::mouseClick(box_, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(box_->isPopupVisible());
    QTest::mouseClick(box_, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(box_->isPopupVisible());
    // A release outside the box leaves the pop-up as it is.
    QTest::mousePress(box_, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(box_, Qt::LeftButton, Qt::NoModifier, QPoint(10, 200));
    EXPECT_FALSE(box_->isPopupVisible());
    // A single "popup" for the whole test: closing is not logged, and the press that was released
    // outside opened nothing.
    EXPECT_EQ(log_, QStringList({ "popup" }));
}

TEST_F(ComboBoxTest, ClickOnTheBoxWhileOpenClosesThePopupForGood)
{
    addLetters(2);
    host_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    box_->showPopup();
    // The frame must be the active pop-up, because Qt gives such a window the mouse press first;
    // without it the clicks below would test the same path as the previous test.
    ASSERT_EQ(QApplication::activePopupWidget(), popupOf(*box_)->frame());
    // Through the window, as the pointer does: the open pop-up takes the comboKeyPress and closes.
    const QPoint onBox = box_->geometry().center();
    QTest::mousePress(host_.windowHandle(), Qt::LeftButton, Qt::NoModifier, onBox);
    EXPECT_FALSE(box_->isPopupVisible());
    // The press has closed the pop-up already. The release ends on the box as a click would, and
    // must not be taken as one that opens it again.
    QTest::mouseRelease(host_.windowHandle(), Qt::LeftButton, Qt::NoModifier, onBox);
    EXPECT_FALSE(box_->isPopupVisible());
    // The next click opens it again.
    QTest::mouseClick(host_.windowHandle(), Qt::LeftButton, Qt::NoModifier, onBox);
    EXPECT_TRUE(box_->isPopupVisible());
}

TEST_F(ComboBoxTest, PopupOpensBelowTheBoxAtLeastAsWideAsIt)
{
    box_->addItem(QStringLiteral("short"));
    box_->addItem(QStringLiteral("An entry far wider than the box that holds the list of entries"));
    box_->showPopup();
    const QWidget* window = popupOf(*box_)->frame();
    // For a box 28 high this is 28 - 1 + 4 = 31 pixels below its top.
    const QPoint anchor = box_->mapToGlobal(QPoint(0, box_->height() - 1 + 4));
    // The list's top-left lands on the anchor; the window reaches 10 pixels further for the shadow.
    EXPECT_EQ(listOf(*box_)->mapToGlobal(QPoint(0, 0)), anchor);
    EXPECT_EQ(window->geometry().topLeft(), anchor - QPoint(10, 10));
    const QSize content = popupOf(*box_)->contentSize();
    // The widest row sets the width, and the heights of the two rows add up without anything
    // between them.
    EXPECT_EQ(content.width(), box_->itemSizeHint(1).width());
    EXPECT_GT(content.width(), box_->width());
    EXPECT_EQ(content.height(), box_->itemSizeHint(0).height() + box_->itemSizeHint(1).height());

    box_->clear();
    box_->addItem(QStringLiteral("x"));
    box_->showPopup();
    // A short entry does not make the list narrower than the box, so the width stops at the box's
    // 150.
    EXPECT_EQ(popupOf(*box_)->contentSize().width(), box_->width());
}

TEST(ComboBoxPopupWindow, WithoutACompositorKeepsOnlyItsBorder)
{
    diduda::base::overrideTranslucentWindows(false);
    {
        // The inner block destroys the box and its window before the override is reset, so the
        // window does not live through a change of the setting.
        ComboBox box;
        box.resize(150, 28);
        box.addItem(QStringLiteral("a"));
        box.setPopupShadowEnabled(true);
        box.showPopup();
        QWidget* window = popupOf(box)->frame();
        const QPoint anchor = box.mapToGlobal(QPoint(0, box.height() - 1 + 4));
        // The shadow was asked for above, yet it counts as off when windows cannot be translucent.
        // The margin round the list then shrinks from 10 pixels to the 1 of the border line.
        EXPECT_FALSE(popupOf(box)->isShadowEnabled());
        EXPECT_FALSE(window->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_EQ(window->geometry().topLeft(), anchor - QPoint(1, 1));
        const QImage picture = window->grab().toImage();
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(QStringLiteral("#71c5ff")));
        EXPECT_EQ(
            picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(QStringLiteral("#71c5ff")));
        // The pop-up is closed and opened again so that its place is worked out anew; with neither
        // shadow nor border the window begins exactly at the anchor.
        box.setPopupBorderVisible(false);
        box.hidePopup();
        box.showPopup();
        EXPECT_EQ(window->geometry().topLeft(), anchor);
    }
    diduda::base::overrideTranslucentWindows(std::nullopt);
}

// A compositing manager that shadows the list's window itself: no clear margin for a shadow of its
// own, which would show as a see-through band inside the manager's; the border line stays.
TEST(ComboBoxPopupWindow, UnderAManagerThatDrawsShadowsKeepsOnlyItsBorder)
{
    diduda::base::overrideTranslucentWindows(true);
    diduda::base::overrideCompositorShadows(true);
    {
        ComboBox box;
        box.resize(150, 28);
        box.addItem(QStringLiteral("a"));
        box.setPopupShadowEnabled(true);
        box.showPopup();
        QWidget* window = popupOf(box)->frame();
        EXPECT_FALSE(popupOf(box)->isShadowEnabled());
        // Unlike the case without a compositor, the window stays translucent; what goes is the
        // margin, so the border's colour is found in the window's outermost corners.
        EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
        const QImage picture = window->grab().toImage();
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(QStringLiteral("#71c5ff")));
        EXPECT_EQ(
            picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(QStringLiteral("#71c5ff")));
    }
    diduda::base::overrideCompositorShadows(std::nullopt);
    diduda::base::overrideTranslucentWindows(std::nullopt);
}

TEST_F(ComboBoxTest, ManyItemsOpenATallestPopupOf300PixelsThatScrolls)
{
    addLetters(20);
    const int rowHeight = box_->itemSizeHint(0).height();
    // Makes sure the limit is really tested: if twenty rows fitted into 300 pixels, the height
    // check below would say nothing about it.
    ASSERT_GT(20 * rowHeight, 300);
    box_->setCurrentIndex(19);
    box_->showPopup();
    EXPECT_EQ(popupOf(*box_)->contentSize().height(), 300);
    box_->scrollToItem(19);
    const QWidget* last = rowOf(*box_, 19);
    // Once scrolled to, the last row must lie wholly inside the list's height, with neither its
    // top nor its bottom cut off.
    EXPECT_LE(last->geometry().bottom(), listOf(*box_)->height());
    EXPECT_GE(last->geometry().top(), 0);
}

TEST_F(ComboBoxTest, PopupLimitedToTheWindowEndsFourPixelsAboveItsBottom)
{
    // The host is placed inside the usable part of the screen, so that the window's edge and not
    // the screen's is what limits the list.
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    host_.setGeometry(available.x() + 50, available.y() + 50, 300, 200);
    box_->move(20, 150);
    addLetters(8);
    box_->setPopupLimitedToWindow(true);
    box_->showPopup();
    const QRect list(listOf(*box_)->mapToGlobal(QPoint(0, 0)), popupOf(*box_)->contentSize());
    // QRect::bottom() is the last row of pixels, y + height - 1. For a host 200 high that is 199
    // below its top, so the list must end at 195.
    EXPECT_EQ(list.y() + list.height(), host_.geometry().bottom() - 4);

    box_->setPopupLimitedToWindow(false);
    box_->hidePopup();
    box_->showPopup();
    // With the limit off and the pop-up opened anew, the same box shows all eight rows at full
    // height.
    EXPECT_EQ(popupOf(*box_)->contentSize().height(), 8 * box_->itemSizeHint(0).height());
}

TEST_F(ComboBoxTest, EditableBoxReportsTypingAndStepsShowTheEntry)
{
    addLetters(3);
    box_->setEditable(true);
    host_.show();
    QApplication::setActiveWindow(&host_);
    // The focus is given to the box and must arrive in its line edit; the typing below goes there.
    box_->setFocus();
    ASSERT_TRUE(box_->lineEdit()->hasFocus());
    logComboSignals(*box_, log_);

    QTest::keyClicks(box_->lineEdit(), QStringLiteral("ab"));
    QTest::keyClick(box_->lineEdit(), Qt::Key_Backspace);
    // Each key gives one report with the whole text after it, and the flag tells typing from
    // deleting.
    EXPECT_EQ(log_, QStringList({ "edited(a,inserted)", "edited(ab,inserted)", "edited(a,removed)" }));
    EXPECT_EQ(box_->currentText(), QStringLiteral("a"));

    log_.clear();
    box_->setCurrentIndex(2);
    // Choosing an entry replaces what was typed, and in an editable box currentText follows the
    // field.
    EXPECT_EQ(box_->lineEdit()->text(), QStringLiteral("c"));
    EXPECT_EQ(box_->currentText(), QStringLiteral("c"));

    // The field held "c", so the selection begins at 1 and covers the seven added letters
    // "alendar"; going on typing would replace just those.
    box_->setCompletionText(QStringLiteral("calendar"));
    EXPECT_EQ(box_->lineEdit()->text(), QStringLiteral("calendar"));
    EXPECT_EQ(box_->lineEdit()->selectionStart(), 1);
    EXPECT_EQ(box_->lineEdit()->selectedText(), QStringLiteral("alendar"));
}

// Counts the entries the box paints into its own face.
class CountingComboBox : public ComboBox
{
public:
    using ComboBox::ComboBox;
    // Notes the index and then lets the base class paint, so the face looks as it does in a plain
    // ComboBox.
    void paintItem(int index, bool highlighted, QPainter* painter, const QRect& rect) override
    {
        painted_ << index;
        ComboBox::paintItem(index, highlighted, painter, rect);
    }
    QVector<int> painted_;
};

TEST(ComboBoxFace, EditableBoxPaintsNoCurrentEntry)
{
    CountingComboBox box;
    box.resize(150, 28);
    box.addItem(QStringLiteral("a"));
    box.setCurrentIndex(0);
    box.grab();
    // Exactly one entry, painted once. The list is emptied afterwards so that the second grab is
    // judged by itself.
    EXPECT_EQ(box.painted_, QVector<int>({ 0 }));
    box.painted_.clear();
    box.setEditable(true);
    box.grab();
    // In an editable box the line edit shows the text, and painting the entry as well would put
    // two texts on top of each other.
    EXPECT_TRUE(box.painted_.isEmpty());
}

TEST(ComboBoxFace, AnimationDurationBelowZeroRestoresTheDefault)
{
    ComboBox box;
    EXPECT_EQ(box.animationDuration(), 200);
    box.setAnimationDuration(50);
    EXPECT_EQ(box.animationDuration(), 50);
    // A negative value is neither stored nor cut to zero: after 50, setting -5 brings back 200.
    box.setAnimationDuration(-5);
    EXPECT_EQ(box.animationDuration(), 200);
}

TEST(ComboBoxFace, ArrowSitsNinePixelsFromTheRightJustAboveTheMiddle)
{
    ComboBox box;
    box.resize(150, 28);
    // The arrow picture is 10 x 6.
    EXPECT_EQ(box.arrowRect(), QRect(149 - 10 - 9, 27 / 2 - 1, 10, 6));
    // The box is 150 wide, so the arrow starts at 149 - 10 - 9 = 130, and at 27 / 2 - 1 = 12 from
    // the top. The offset moves it to (127, 14), while the text area stays at 150 - 18 = 132.
    box.setArrowOffset(-3, 2);
    EXPECT_EQ(box.arrowRect(), QRect(149 - 10 - 9 - 3, 27 / 2 + 1, 10, 6));
    EXPECT_EQ(box.textRect(), QRect(0, 0, 150 - 18, 28));
}

QColor comboPixelAt(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

TEST(ComboBoxFace, FramePaintsTheFieldColoursForItsState)
{
    ComboBox box;
    box.resize(150, 28);
    const QImage face = box.grab().toImage();
    EXPECT_EQ(comboPixelAt(face, 75, 14), QColor(QStringLiteral("#F8F8F8")));
    // The one-pixel frame line runs along the outermost pixels.
    box.setBorderColors(diduda::StateColors(Qt::green), diduda::StateColors(Qt::blue));
    const QImage framed = box.grab().toImage();
    // The middle of each side, for a box whose last pixels are x 149 and y 27. The blue second set
    // must not show in this state.
    for (const QPoint& p : { QPoint(75, 0), QPoint(75, 27), QPoint(0, 14), QPoint(149, 14) })
        EXPECT_EQ(comboPixelAt(framed, p.x(), p.y()), QColor(Qt::green)) << p.x() << "," << p.y();
    // One pixel further in the fill has begun, so the frame line is one pixel thick.
    EXPECT_EQ(comboPixelAt(framed, 75, 1), QColor(QStringLiteral("#F8F8F8")));

    box.setBackgroundColors(diduda::StateColors(Qt::red), diduda::StateColors(Qt::blue));
    box.setFrameVisible(false);
    const QImage plain = box.grab().toImage();
    EXPECT_EQ(comboPixelAt(plain, 75, 14), QColor(Qt::red));
    // Without a frame the fill reaches the outermost pixel row, where the green line was before.
    EXPECT_EQ(comboPixelAt(plain, 75, 0), QColor(Qt::red));
}

TEST(ComboBoxRows, SquareHighlightAndLastRowBand)
{
    ComboBox box;
    box.resize(150, 28);
    box.addItem(QStringLiteral("first"));
    box.addItem(QStringLiteral("second"));
    box.setLastItem(QStringLiteral("more"));
    // The rows are sized by hand because the pop-up is not opened here; the corner pixels below
    // belong to a row of 150 by 30.
    for (int i = 0; i < box.count(); ++i)
        rowOf(box, i)->resize(150, 30);

    rowOf(box, 0)->setHighlighted(true);
    const QImage first = rowOf(box, 0)->grab().toImage();
    const QColor highlight(QStringLiteral("#d0efff"));
    // All four corners carry the highlight, so it is not rounded.
    for (const QPoint& p : { QPoint(0, 0), QPoint(149, 0), QPoint(0, 29), QPoint(149, 29) })
        EXPECT_EQ(first.pixelColor(p), highlight) << p.x() << "," << p.y();

    const QImage last = rowOf(box, 2)->grab().toImage();
    // The last item's row has a line one pixel high along its top; from y 1 down to 29 it has its
    // own light fill.
    EXPECT_EQ(last.pixelColor(0, 0), QColor(QStringLiteral("#E6E6E6")));
    EXPECT_EQ(last.pixelColor(149, 0), QColor(QStringLiteral("#E6E6E6")));
    for (const QPoint& p : { QPoint(0, 1), QPoint(149, 1), QPoint(0, 29), QPoint(149, 29) })
        EXPECT_EQ(last.pixelColor(p), QColor(QStringLiteral("#f8f8f8"))) << p.x() << "," << p.y();
}

TEST(ComboBoxRows, ItemSettingsReachOnlyLaterItemsTextColoursReachAll)
{
    ComboBox box;
    box.addItem(QStringLiteral("before"));
    const QSize before = box.itemSizeHint(0);
    // Set between two entries of the same text, so that any difference between the rows comes from
    // the settings.
    box.setItemPadding(10);
    box.setItemHighlightColor(Qt::red);
    box.addItem(QStringLiteral("before"));
    EXPECT_EQ(box.itemSizeHint(0), before);
    // The first row was made with a padding of 5, above and below. Taking out 2 * 5 and adding 2 *
    // 10 leaves the second row 10 pixels higher.
    EXPECT_EQ(box.itemSizeHint(1).height(), before.height() - 2 * 5 + 2 * 10);
    EXPECT_EQ(rowOf(box, 1)->highlightColor(), QColor(Qt::red));
    EXPECT_NE(rowOf(box, 0)->highlightColor(), QColor(Qt::red));
    EXPECT_EQ(rowOf(box, 0)->accessibleName(), QStringLiteral("before"));
}

} // namespace
