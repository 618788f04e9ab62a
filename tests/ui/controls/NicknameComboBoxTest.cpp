// The nickname box: stepping by keys and wheel, the click's mode table, and what it swallows.

#include "ui/controls/NicknameComboBox.h"

#include "diduda/LineEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

using ui::controls::NicknameComboBox;

// Gives each test a freshly shown window holding one editable nickname box. Both of the box's
// signals are logged by name into one list, so a test can check which list was asked for, how
// often and in what order, while the helpers fill rows and send wheel turns.
class NicknameComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(500, 300);
        box_ = makeBox();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    // The window becomes the parent and so the owner of the box, which means window_ must exist
    // first. A second box logs into the same events_ list.
    NicknameComboBox* makeBox()
    {
        auto* box = new NicknameComboBox(window_.get());
        box->setEditable(true);
        box->setGeometry(20, 20, 302, 36);
        QObject::connect(box, &NicknameComboBox::showAllNicknames, [this] { events_ << "all"; });
        QObject::connect(box, &NicknameComboBox::showMatchingNicknames, [this] { events_ << "matching"; });
        return box;
    }
    static void fill(NicknameComboBox* box, const QStringList& names, bool clearRow)
    {
        for (const QString& name : names)
            box->addItem(name, name, name);
        if (clearRow)
            box->setLastItem(QStringLiteral("Clear User List"));
    }
    // sendEvent delivers at once, so the index can be checked on the next line. A negative delta
    // moves to a later row, a positive one to an earlier row.
    static void wheel(QWidget* target, int delta)
    {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(0, delta), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    std::unique_ptr<QWidget> window_;
    // Not owned: it goes when window_ deletes its children.
    NicknameComboBox* box_ = nullptr;
    QStringList events_;
};

TEST_F(NicknameComboBoxTest, KeysStepThroughTheOrdinaryRowsOnly)
{
    // Rows 0 to 2 are names and row 3 is the clear row, so the last reachable index is 2.
    fill(box_, { "ann", "bob", "cy" }, true);
    box_->setCurrentIndex(0);
    QTest::keyClick(box_->lineEdit(), Qt::Key_Down);
    QTest::keyClick(box_->lineEdit(), Qt::Key_PageDown);
    EXPECT_EQ(box_->currentIndex(), 2);
    EXPECT_EQ(box_->currentText(), QStringLiteral("cy"));
    QTest::keyClick(box_->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(box_->currentIndex(), 2) << "never onto the Clear User List row";
    QTest::keyClick(box_->lineEdit(), Qt::Key_Up);
    QTest::keyClick(box_->lineEdit(), Qt::Key_PageUp);
    // One step more than needed: from 2 two steps reach 0, and the third must stay there rather
    // than wrap round.
    QTest::keyClick(box_->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(box_->currentIndex(), 0);
    EXPECT_TRUE(events_.isEmpty());
}

TEST_F(NicknameComboBoxTest, DownOnASingleMatchAsksForAllNicknamesFirst)
{
    fill(box_, { "ann" }, false);
    box_->setCurrentIndex(0);
    box_->setListMode(0);
    // Connected after the logging slot of makeBox(), so it runs second, still inside the key
    // press. The list grows from one row to three before the key handling ends.
    QObject::connect(box_, &NicknameComboBox::showAllNicknames, [this] { fill(box_, { "bob" }, true); });
    QTest::keyClick(box_->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(events_, QStringList({ "all" }));
    EXPECT_EQ(box_->listMode(), 1);
    EXPECT_EQ(box_->currentIndex(), 0) << "the row count was taken before the list grew";
    QTest::keyClick(box_->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(box_->currentIndex(), 1);
}

TEST_F(NicknameComboBoxTest, ReturnAndEnterDoNothing)
{
    fill(box_, { "ann", "bob" }, true);
    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
        QTest::keyClick(box_->lineEdit(), key);
        EXPECT_FALSE(box_->isPopupVisible());
    }
    EXPECT_TRUE(events_.isEmpty());
}

TEST_F(NicknameComboBoxTest, WheelDeltasAddUpAcrossBoxes)
{
    NicknameComboBox* other = makeBox();
    fill(box_, { "ann", "bob", "cy" }, true);
    box_->setCurrentIndex(0);
    // The other box has no rows, so this large turn changes no index; it only gets rid of a
    // remainder that an earlier test may have left in the shared sum.
    wheel(other, 1000); // the shared sum starts from zero after any step
    wheel(box_, -40);
    EXPECT_EQ(box_->currentIndex(), 0);
    // The sum is now -80, enough for a step, but the step belongs to the box that got the last
    // turn. box_ stays at 0 and the sum starts afresh.
    wheel(other, -40);
    EXPECT_EQ(box_->currentIndex(), 0) << "the other box made the step";
    wheel(box_, -50);
    // -50 and -20 add up to -70, which moves one row down; the single turn of 61 below is enough
    // to move back up.
    wheel(box_, -20);
    EXPECT_EQ(box_->currentIndex(), 1);
    wheel(box_, 61);
    EXPECT_EQ(box_->currentIndex(), 0);
}

TEST_F(NicknameComboBoxTest, ClicksFollowTheModeTable)
{
    fill(box_, { "ann", "bob" }, true);
    // A widget gets the keyboard focus only in the active window, so this comes before setFocus().
    QApplication::setActiveWindow(window_.get());
    box_->lineEdit()->setFocus();
    const QPoint inside(100, 18);
    QTest::mouseClick(box_, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_TRUE(box_->isPopupVisible());
    EXPECT_EQ(events_, QStringList({ "all" }));
    QTest::mouseClick(box_, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_FALSE(box_->isPopupVisible());
    EXPECT_EQ(box_->listMode(), 1);

    events_.clear();
    box_->setListMode(0);
    // The outcome depends on the mode before as well as the present one, so both are set in turn.
    // From 1 after 0 a click asks for the matching names and goes to 0; from 0 it asks for all and
    // goes to 1, which is again 1 after 0.
    box_->setListMode(1); // now 1 after 0
    QTest::mouseClick(box_, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(events_, QStringList({ "matching" }));
    EXPECT_EQ(box_->listMode(), 0);
    QTest::mouseClick(box_, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(events_, QStringList({ "matching", "all" }));
    EXPECT_EQ(box_->listMode(), 1);
    QTest::mouseClick(box_, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(events_, QStringList({ "matching", "all", "matching" })) << "1 after 0 again";
}

TEST_F(NicknameComboBoxTest, AReleaseOutsideChangesNothing)
{
    fill(box_, { "ann", "bob" }, true);
    box_->setListMode(0);
    QTest::mousePress(box_, Qt::LeftButton, Qt::NoModifier, QPoint(100, 18));
    // The point is in box coordinates and the box is 302 by 36, so it lies outside. Released
    // inside, a click in mode 0 would log "all" and set mode 1.
    QTest::mouseRelease(box_, Qt::LeftButton, Qt::NoModifier, QPoint(400, 200));
    EXPECT_TRUE(events_.isEmpty());
    EXPECT_EQ(box_->listMode(), 0);
    EXPECT_FALSE(box_->isPopupVisible());
}

} // namespace
