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
    QObject::connect(&box, &ComboBox::activated, [&log, &box](int i) {
        log << QStringLiteral("activated(%1)%2").arg(i).arg(box.isPopupVisible() ? " open" : "");
    });
    QObject::connect(&box, &ComboBox::popupShowed, [&log] { log << QStringLiteral("popup"); });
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

ComboBoxPopup* popupOf(const ComboBox& box)
{
    return box.findChild<ComboBoxPopup*>();
}

diduda::List* listOf(const ComboBox& box)
{
    return qobject_cast<diduda::List*>(popupOf(box)->widget());
}

ComboBoxItem* rowOf(const ComboBox& box, int index)
{
    return qobject_cast<ComboBoxItem*>(listOf(box)->item(index));
}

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

TEST_P(ComboBoxIndexes, KeepTheCurrentEntryAndReportInOrder)
{
    const ComboScript& script = GetParam();
    QWidget host;
    auto* box = new ComboBox(&host);
    box->resize(150, 28);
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

void press(ComboBox& box, Qt::Key key)
{
    QTest::keyClick(&box, key);
}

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
                b.setCurrentIndex(8);
                b.setCurrentIndex(-4);
            },
            {}, 1, { "a", "b", "c" } },
        ComboScript { "SetCurrentIndexMinusOneClears", 3, 1, [](ComboBox& b) { b.setCurrentIndex(-1); },
            { "current(-1)" }, -1, { "a", "b", "c" } },
        ComboScript { "EmptyBoxIgnoresEverything", 0, -1,
            [](ComboBox& b) {
                b.setCurrentIndex(0);
                press(b, Qt::Key_Down);
                b.showPopup();
            },
            {}, -1, {} },
        ComboScript { "UpWithoutCurrentTakesTheFirst", 3, -1, [](ComboBox& b) { press(b, Qt::Key_Up); },
            { "current(0)", "activated(0)" }, 0, { "a", "b", "c" } },
        ComboScript { "DownStepsAndActivates", 3, 0, [](ComboBox& b) { press(b, Qt::Key_Down); },
            { "current(1)", "activated(1)" }, 1, { "a", "b", "c" } },
        ComboScript { "DownOnTheLastIsSilent", 3, 2, [](ComboBox& b) { press(b, Qt::Key_Down); }, {}, 2,
            { "a", "b", "c" } },
        ComboScript { "UpOnTheFirstIsSilent", 3, 0, [](ComboBox& b) { press(b, Qt::Key_Up); }, {}, 0,
            { "a", "b", "c" } },
        ComboScript { "ClearReportsMinusOne", 3, 1, [](ComboBox& b) { b.clear(); }, { "current(-1)" }, -1, {} },
        ComboScript { "AddAfterLastItemGoesAfterIt", 1, 0,
            [](ComboBox& b) {
                b.setLastItem("more");
                b.addItem("x");
            },
            {}, 0, { "a", "more", "x" } }),
    [](const auto& info) { return std::string(info.param.name); });

class ComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(400, 300);
        box = new ComboBox(&host);
        box->setGeometry(20, 20, 150, 28);
    }

    void addLetters(int n)
    {
        for (int i = 0; i < n; ++i)
            box->addItem(QString(QChar('a' + i)), i);
    }

    QWidget host;
    ComboBox* box = nullptr;
    QStringList log;
};

TEST_F(ComboBoxTest, LookupsOutsideTheItemsAnswerEmpty)
{
    addLetters(2);
    box->addItem(QStringLiteral("b"), 7);
    EXPECT_EQ(box->itemText(2), QStringLiteral("b"));
    EXPECT_EQ(box->itemText(5), QString());
    EXPECT_EQ(box->itemText(-1), QString());
    EXPECT_FALSE(box->itemData(-1).isValid());
    EXPECT_EQ(box->findText(QStringLiteral("b")), 1);
    EXPECT_EQ(box->findText(QStringLiteral("B")), -1);
    EXPECT_EQ(box->findData(7), 2);
    EXPECT_EQ(box->findData(42), -1);
    EXPECT_EQ(box->currentText(), QString());
}

TEST_F(ComboBoxTest, LastItemNeverOutlivesItsRow)
{
    addLetters(2);
    box->setLastItem(QStringLiteral("Add account"), 99);
    ASSERT_TRUE(box->hasLastItem());
    EXPECT_TRUE(box->isLastItem(2));
    EXPECT_FALSE(box->isLastItem(0));
    EXPECT_EQ(box->count(), 3);
    box->setCurrentIndex(2);

    box->removeItem(2);
    EXPECT_FALSE(box->hasLastItem());
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_FALSE(box->grab().isNull());

    box->setLastItem(QStringLiteral("Add account"));
    box->removeLastItem();
    EXPECT_FALSE(box->hasLastItem());
    EXPECT_EQ(comboTexts(*box), QStringList({ "a", "b" }));
    box->removeLastItem(); // nothing left to remove
    EXPECT_EQ(box->count(), 2);

    box->setLastItem(QStringLiteral("x"));
    box->clearItems();
    EXPECT_FALSE(box->hasLastItem());
    EXPECT_EQ(box->count(), 0);
}

TEST_F(ComboBoxTest, PressingARowSelectsHidesThenActivates)
{
    addLetters(3);
    box->setCurrentIndex(0);
    logComboSignals(*box, log);
    host.show();
    box->showPopup();
    ASSERT_TRUE(box->isPopupVisible());

    QTest::mouseClick(rowOf(*box, 2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(log, QStringList({ "popup", "current(2)", "activated(2)" }));
    EXPECT_FALSE(box->isPopupVisible());

    log.clear();
    box->showPopup();
    rowOf(*box, 2)->activate();
    EXPECT_EQ(log, QStringList({ "popup", "activated(2)" }));
}

TEST_F(ComboBoxTest, ARowDeletingTheBoxFromActivatedIsSurvived)
{
    addLetters(2);
    QPointer<ComboBox> guard(box);
    QObject::connect(box, &ComboBox::currentIndexChanged, [&] { delete box; });
    host.show();
    box->showPopup();
    rowOf(*box, 1)->activate();
    EXPECT_TRUE(guard.isNull());
}

TEST_F(ComboBoxTest, KeysOpenAndCloseThePopupAndHoverHighlightsOneRow)
{
    addLetters(3);
    box->setCurrentIndex(1);
    host.show();
    for (Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter }) {
        QTest::keyClick(box, key);
        EXPECT_TRUE(box->isPopupVisible()) << key;
        EXPECT_EQ(listOf(*box)->selectedIndexes(), QVector<int>({ 1 }));
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_FALSE(box->isPopupVisible()) << key;
    }

    box->showPopup();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(rowOf(*box, 2), &enter);
    EXPECT_EQ(listOf(*box)->selectedIndexes(), QVector<int>({ 2 }));
    EXPECT_TRUE(rowOf(*box, 2)->isHighlighted());
    EXPECT_FALSE(rowOf(*box, 1)->isHighlighted());
    box->highlightItem(9);
    EXPECT_TRUE(listOf(*box)->selectedIndexes().isEmpty());

    box->setEnabled(false);
    EXPECT_FALSE(box->isPopupVisible());
    box->setEnabled(true);
    box->showPopup();
    box->hide();
    EXPECT_FALSE(box->isPopupVisible());
}

TEST_F(ComboBoxTest, ClickOnTheBoxTogglesThePopup)
{
    addLetters(2);
    host.show();
    logComboSignals(*box, log);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(box->isPopupVisible());
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(box->isPopupVisible());
    // A release outside the box leaves the pop-up as it is.
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 200));
    EXPECT_FALSE(box->isPopupVisible());
    EXPECT_EQ(log, QStringList({ "popup" }));
}

TEST_F(ComboBoxTest, ClickOnTheBoxWhileOpenClosesThePopupForGood)
{
    addLetters(2);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    box->showPopup();
    ASSERT_EQ(QApplication::activePopupWidget(), popupOf(*box)->frame());
    // Through the window, as the pointer does: the open pop-up takes the press and closes.
    const QPoint onBox = box->geometry().center();
    QTest::mousePress(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, onBox);
    EXPECT_FALSE(box->isPopupVisible());
    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, onBox);
    EXPECT_FALSE(box->isPopupVisible());
    // The next click opens it again.
    QTest::mouseClick(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, onBox);
    EXPECT_TRUE(box->isPopupVisible());
}

TEST_F(ComboBoxTest, PopupOpensBelowTheBoxAtLeastAsWideAsIt)
{
    box->addItem(QStringLiteral("short"));
    box->addItem(QStringLiteral("An entry far wider than the box that holds the list of entries"));
    box->showPopup();
    const QWidget* window = popupOf(*box)->frame();
    const QPoint anchor = box->mapToGlobal(QPoint(0, box->height() - 1 + 4));
    // The list's top-left lands on the anchor; the window reaches 10 pixels further for the shadow.
    EXPECT_EQ(listOf(*box)->mapToGlobal(QPoint(0, 0)), anchor);
    EXPECT_EQ(window->geometry().topLeft(), anchor - QPoint(10, 10));
    const QSize content = popupOf(*box)->contentSize();
    EXPECT_EQ(content.width(), box->itemSizeHint(1).width());
    EXPECT_GT(content.width(), box->width());
    EXPECT_EQ(content.height(), box->itemSizeHint(0).height() + box->itemSizeHint(1).height());

    box->clear();
    box->addItem(QStringLiteral("x"));
    box->showPopup();
    EXPECT_EQ(popupOf(*box)->contentSize().width(), box->width());
}

TEST(ComboBoxPopupWindow, WithoutACompositorKeepsOnlyItsBorder)
{
    diduda::base::overrideTranslucentWindows(false);
    {
        ComboBox box;
        box.resize(150, 28);
        box.addItem(QStringLiteral("a"));
        box.setPopupShadowEnabled(true);
        box.showPopup();
        QWidget* window = popupOf(box)->frame();
        const QPoint anchor = box.mapToGlobal(QPoint(0, box.height() - 1 + 4));
        EXPECT_FALSE(popupOf(box)->isShadowEnabled());
        EXPECT_FALSE(window->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_EQ(window->geometry().topLeft(), anchor - QPoint(1, 1));
        const QImage picture = window->grab().toImage();
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(QStringLiteral("#71c5ff")));
        EXPECT_EQ(
            picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(QStringLiteral("#71c5ff")));
        box.setPopupBorderVisible(false);
        box.hidePopup();
        box.showPopup();
        EXPECT_EQ(window->geometry().topLeft(), anchor);
    }
    diduda::base::overrideTranslucentWindows(std::nullopt);
}

TEST_F(ComboBoxTest, ManyItemsOpenATallestPopupOf300PixelsThatScrolls)
{
    addLetters(20);
    const int rowHeight = box->itemSizeHint(0).height();
    ASSERT_GT(20 * rowHeight, 300);
    box->setCurrentIndex(19);
    box->showPopup();
    EXPECT_EQ(popupOf(*box)->contentSize().height(), 300);
    box->scrollToItem(19);
    const QWidget* last = rowOf(*box, 19);
    EXPECT_LE(last->geometry().bottom(), listOf(*box)->height());
    EXPECT_GE(last->geometry().top(), 0);
}

TEST_F(ComboBoxTest, PopupLimitedToTheWindowEndsFourPixelsAboveItsBottom)
{
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    host.setGeometry(available.x() + 50, available.y() + 50, 300, 200);
    box->move(20, 150);
    addLetters(8);
    box->setPopupLimitedToWindow(true);
    box->showPopup();
    const QRect list(listOf(*box)->mapToGlobal(QPoint(0, 0)), popupOf(*box)->contentSize());
    EXPECT_EQ(list.y() + list.height(), host.geometry().bottom() - 4);

    box->setPopupLimitedToWindow(false);
    box->hidePopup();
    box->showPopup();
    EXPECT_EQ(popupOf(*box)->contentSize().height(), 8 * box->itemSizeHint(0).height());
}

TEST_F(ComboBoxTest, EditableBoxReportsTypingAndStepsShowTheEntry)
{
    addLetters(3);
    box->setEditable(true);
    host.show();
    QApplication::setActiveWindow(&host);
    box->setFocus();
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    logComboSignals(*box, log);

    QTest::keyClicks(box->lineEdit(), QStringLiteral("ab"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(log, QStringList({ "edited(a,inserted)", "edited(ab,inserted)", "edited(a,removed)" }));
    EXPECT_EQ(box->currentText(), QStringLiteral("a"));

    log.clear();
    box->setCurrentIndex(2);
    EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("c"));
    EXPECT_EQ(box->currentText(), QStringLiteral("c"));

    box->setCompletionText(QStringLiteral("calendar"));
    EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("calendar"));
    EXPECT_EQ(box->lineEdit()->selectionStart(), 1);
    EXPECT_EQ(box->lineEdit()->selectedText(), QStringLiteral("alendar"));
}

// Counts the entries the box paints into its own face.
class CountingComboBox : public ComboBox
{
public:
    using ComboBox::ComboBox;
    void paintItem(int index, bool highlighted, QPainter* painter, const QRect& rect) override
    {
        painted << index;
        ComboBox::paintItem(index, highlighted, painter, rect);
    }
    QVector<int> painted;
};

TEST(ComboBoxFace, EditableBoxPaintsNoCurrentEntry)
{
    CountingComboBox box;
    box.resize(150, 28);
    box.addItem(QStringLiteral("a"));
    box.setCurrentIndex(0);
    box.grab();
    EXPECT_EQ(box.painted, QVector<int>({ 0 }));
    box.painted.clear();
    box.setEditable(true);
    box.grab();
    EXPECT_TRUE(box.painted.isEmpty());
}

TEST(ComboBoxFace, AnimationDurationBelowZeroRestoresTheDefault)
{
    ComboBox box;
    EXPECT_EQ(box.animationDuration(), 200);
    box.setAnimationDuration(50);
    EXPECT_EQ(box.animationDuration(), 50);
    box.setAnimationDuration(-5);
    EXPECT_EQ(box.animationDuration(), 200);
}

TEST(ComboBoxFace, ArrowSitsNinePixelsFromTheRightJustAboveTheMiddle)
{
    ComboBox box;
    box.resize(150, 28);
    // The arrow picture is 10 x 6.
    EXPECT_EQ(box.arrowRect(), QRect(149 - 10 - 9, 27 / 2 - 1, 10, 6));
    box.setArrowOffset(-3, 2);
    EXPECT_EQ(box.arrowRect(), QRect(149 - 10 - 9 - 3, 27 / 2 + 1, 10, 6));
    EXPECT_EQ(box.textRect(), QRect(0, 0, 150 - 18, 28));
}

QColor pixelAt(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

TEST(ComboBoxFace, FramePaintsTheFieldColoursForItsState)
{
    ComboBox box;
    box.resize(150, 28);
    const QImage face = box.grab().toImage();
    EXPECT_EQ(pixelAt(face, 75, 14), QColor(QStringLiteral("#F8F8F8")));
    // The one-pixel frame line runs along the outermost pixels.
    box.setBorderColors(diduda::StateColors(Qt::green), diduda::StateColors(Qt::blue));
    const QImage framed = box.grab().toImage();
    for (const QPoint& p : { QPoint(75, 0), QPoint(75, 27), QPoint(0, 14), QPoint(149, 14) })
        EXPECT_EQ(pixelAt(framed, p.x(), p.y()), QColor(Qt::green)) << p.x() << "," << p.y();
    EXPECT_EQ(pixelAt(framed, 75, 1), QColor(QStringLiteral("#F8F8F8")));

    box.setBackgroundColors(diduda::StateColors(Qt::red), diduda::StateColors(Qt::blue));
    box.setFrameVisible(false);
    const QImage plain = box.grab().toImage();
    EXPECT_EQ(pixelAt(plain, 75, 14), QColor(Qt::red));
    EXPECT_EQ(pixelAt(plain, 75, 0), QColor(Qt::red));
}

TEST(ComboBoxRows, SquareHighlightAndLastRowBand)
{
    ComboBox box;
    box.resize(150, 28);
    box.addItem(QStringLiteral("first"));
    box.addItem(QStringLiteral("second"));
    box.setLastItem(QStringLiteral("more"));
    for (int i = 0; i < box.count(); ++i)
        rowOf(box, i)->resize(150, 30);

    rowOf(box, 0)->setHighlighted(true);
    const QImage first = rowOf(box, 0)->grab().toImage();
    const QColor highlight(QStringLiteral("#d0efff"));
    for (const QPoint& p : { QPoint(0, 0), QPoint(149, 0), QPoint(0, 29), QPoint(149, 29) })
        EXPECT_EQ(first.pixelColor(p), highlight) << p.x() << "," << p.y();

    const QImage last = rowOf(box, 2)->grab().toImage();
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
    box.setItemPadding(10);
    box.setItemHighlightColor(Qt::red);
    box.addItem(QStringLiteral("before"));
    EXPECT_EQ(box.itemSizeHint(0), before);
    EXPECT_EQ(box.itemSizeHint(1).height(), before.height() - 2 * 5 + 2 * 10);
    EXPECT_EQ(rowOf(box, 1)->highlightColor(), QColor(Qt::red));
    EXPECT_NE(rowOf(box, 0)->highlightColor(), QColor(Qt::red));
    EXPECT_EQ(rowOf(box, 0)->accessibleName(), QStringLiteral("before"));
}

} // namespace
