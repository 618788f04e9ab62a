// The one-time code input: typing, letters, pasting, Backspace and clear, with the signals each
// step gives and where the focus ends.

#include "ui/auth/SixDigitCodeWidget.h"

#include "diduda/LineEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using ui::auth::SixDigitCodeWidget;

// Gives each test a shown, active code widget along with its six cells and a log of its signals.
// Both signals write to the same list, "text" for textChanged and "code 123456" for codeEntered,
// so their order can be compared as well as their number.
class SixDigitCodeWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clipboard outlives a test, so it is emptied before and after each one; a code left
        // there could reach another test.
        QGuiApplication::clipboard()->clear();
        widget_ = std::make_unique<SixDigitCodeWidget>();
        widget_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget_.get()));
        // Without a window manager (Xvfb) nothing activates it: the application does.
        QApplication::setActiveWindow(widget_.get());
        cells_ = widget_->findChildren<diduda::LineEdit*>();
        // Fatal, because the tests index the cells from 0 to 5 without checking the range.
        ASSERT_EQ(cells_.size(), 6);
        QObject::connect(widget_.get(), &SixDigitCodeWidget::textChanged, [this] { events_ << "text"; });
        QObject::connect(widget_.get(), &SixDigitCodeWidget::codeEntered,
            [this](const QString& code) { events_ << "code " + code; });
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // Types each character into whichever cell has the focus then.
    void typeAt(int cell, const QString& text)
    {
        cells_.at(cell)->setFocus();
        for (const QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    void pasteAt(int cell, const QString& clipboard)
    {
        QGuiApplication::clipboard()->setText(clipboard);
        cells_.at(cell)->setFocus();
        // Pastes through the keyboard shortcut, so the text takes the same path as a user's paste
        // instead of being set on the cell directly.
        QTest::keyClick(cells_.at(cell), Qt::Key_V, Qt::ControlModifier);
    }
    QStringList texts() const
    {
        QStringList all;
        for (const diduda::LineEdit* cell : cells_)
            all << cell->text();
        return all;
    }
    int focusedCell() const
    {
        // Gives -1 when the focus is on nothing or on something other than a cell: the cast then
        // yields null, which the list does not contain.
        return cells_.indexOf(qobject_cast<diduda::LineEdit*>(QApplication::focusWidget()));
    }

    std::unique_ptr<SixDigitCodeWidget> widget_;
    // Plain pointers to children of widget_, which owns them; they are valid only as long as it
    // lives.
    QList<diduda::LineEdit*> cells_;
    QStringList events_;
};

TEST_F(SixDigitCodeWidgetTest, TypingAllSixDigitsReportsTheCodeOnceThenTextChanged)
{
    typeAt(0, QStringLiteral("123456"));
    EXPECT_EQ(texts(), QStringList({ "1", "2", "3", "4", "5", "6" }));
    EXPECT_EQ(focusedCell(), 5);
    // In the last cell the code is reported before the text change. The five earlier digits give a
    // text change each and no code.
    EXPECT_EQ(events_, QStringList({ "text", "text", "text", "text", "text", "code 123456", "text" }));
}

TEST_F(SixDigitCodeWidgetTest, LettersAndPastes)
{
    struct Row
    {
        const char* name;
        QString clipboard; // empty: type `typed` instead
        QString typed;
        QStringList cells;
        int focus;
        int codes;
    };
    // Letters leave gaps instead of closing up: "12a45b" keeps 4 and 5 in cells 3 and 4, with
    // cells 2 and 5 empty, so there is no code. Seven characters are too many for a paste across
    // cells, so only the final "7" stays, in cell 0, and the focus moves on to cell 1.
    const Row rows[] = {
        { "a letter is removed, the focus stays", QString(), "a", { "", "", "", "", "", "" }, 0, 0 },
        { "a pasted code with blanks around it", " 123456 ", QString(), { "1", "2", "3", "4", "5", "6" }, 5,
            1 },
        { "a pasted code with letters", "12a45b", QString(), { "1", "2", "", "4", "5", "" }, 5, 0 },
        { "seven characters count as typing", "1234567", QString(), { "7", "", "", "", "", "" }, 1, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        widget_->clear();
        // Comes after the widget's clear, because clearing cells filled by the previous row sends
        // text changes of its own.
        events_.clear();
        if (row.clipboard.isEmpty())
            typeAt(0, row.typed);
        else
            pasteAt(0, row.clipboard);
        EXPECT_EQ(texts(), row.cells);
        EXPECT_EQ(focusedCell(), row.focus);
        EXPECT_EQ(events_.filter(QStringLiteral("code")).size(), row.codes);
        if (row.codes == 1) {
            EXPECT_EQ(events_.filter(QStringLiteral("code")).first(), QStringLiteral("code 123456"));
        }
    }
}

TEST_F(SixDigitCodeWidgetTest, OnlyAChangeInTheLastCellReportsTheCode)
{
    // Fills the last cell first, so that the digit which later completes the code goes into cell
    // 4. All six cells are then full and still no code is reported.
    typeAt(5, QStringLiteral("6"));
    typeAt(0, QStringLiteral("1234"));
    EXPECT_EQ(focusedCell(), 4);
    typeAt(4, QStringLiteral("5"));
    EXPECT_EQ(texts(), QStringList({ "1", "2", "3", "4", "5", "6" }));
    EXPECT_EQ(focusedCell(), 5) << "the focus moved on";
    EXPECT_TRUE(events_.filter(QStringLiteral("code")).isEmpty()) << "a middle cell never reports";

    // Typing into the full last cell replaces its 6, and this change reports the code 123457.
    typeAt(5, QStringLiteral("7"));
    EXPECT_EQ(events_.filter(QStringLiteral("code")), QStringList({ "code 123457" }));
}

TEST_F(SixDigitCodeWidgetTest, BackspaceClearsThePreviousCellAndDeletesInItsOwn)
{
    typeAt(0, QStringLiteral("123"));
    typeAt(3, QStringLiteral("4"));
    // Typing the 4 moved the focus on to cell 4, so it has to be brought back before Backspace is
    // tried in cell 3.
    cells_.at(3)->setFocus();
    cells_.at(3)->end(false);
    // One key press empties two cells: the 4 in cell 3 and the 3 in cell 2, where the focus ends.
    QTest::keyClick(cells_.at(3), Qt::Key_Backspace);
    EXPECT_EQ(texts(), QStringList({ "1", "2", "", "", "", "" }));
    EXPECT_EQ(focusedCell(), 2);

    QTest::keyClick(cells_.at(0), Qt::Key_Backspace);
    EXPECT_EQ(cells_.at(0)->text(), QString()) << "cell 0 only deletes its own digit";
}

TEST_F(SixDigitCodeWidgetTest, ClearReportsEachFilledCellButNeverACode)
{
    pasteAt(0, QStringLiteral("123456"));
    QGuiApplication::clipboard()->clear();
    // Drops the signals of the paste, so the log holds only what clear causes.
    events_.clear();
    widget_->clear();
    EXPECT_EQ(texts(), QStringList({ "", "", "", "", "", "" }));
    // One text change for each of the six filled cells. The last cell changes too, but being
    // emptied does not count as entering a code.
    EXPECT_EQ(events_, QStringList({ "text", "text", "text", "text", "text", "text" }));
}

TEST_F(SixDigitCodeWidgetTest, FocusingTheWidgetFocusesTheFirstCellAndCellsCarryTheirNames)
{
    // Moves the focus away first, so that finding it in cell 0 is the result of the next call. The
    // accessible names below count from 0, like the cells.
    cells_.at(4)->setFocus();
    widget_->setFocus();
    EXPECT_EQ(focusedCell(), 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(cells_.at(i)->accessibleName(), QStringLiteral("OTP Input Field %1").arg(i));
}

} // namespace
