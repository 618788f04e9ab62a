// The report pages on their own: the details editor's filter and limit (typed and pasted, the cursor
// read back, undo), the reason rows and their description pop-ups, and how each page closes.

#include "ui/report/ErrorWidget.h"
#include "ui/report/ListItem.h"
#include "ui/report/ReportWidget.h"
#include "ui/report/ScreenshotWidget.h"
#include "ui/report/TellMoreWidget.h"
#include "ui/report/ThankYouWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "diduda/Popup.h"
#include "diduda/RadioButton.h"
#include "diduda/ScrollArea.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/widgets/PixmapWidget.h"

#include "support/OthersText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

namespace {

// Finds the first flat button under the page whose caption equals the text exactly, so the
// captions are part of what these tests check. Gives null when no caption matches.
diduda::FlatButton* reportPageButton(QWidget* page, const QString& text)
{
    for (auto* button : page->findChildren<diduda::FlatButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Returns the whole text of the first plain-text label holding the part. An empty string means no
// label has it, which is how the tests below check that something is not on the page.
QString reportPageTextContaining(QWidget* page, const QString& part)
{
    for (auto* text : page->findChildren<diduda::PlainText*>()) {
        if (text->text().contains(part))
            return text->text();
    }
    return QString();
}

// A shown window for pages to lie over. Tests declare it before the page and before the variables
// a reply writes to, so it is still there while the page closes and its reply arrives.
class ReportPageHost
{
public:
    QWidget window;
    ReportPageHost()
    {
        window.resize(900, 760);
        window.show();
    }
};

// Runs one table of edits through a fresh page per row, then checks four things that must agree:
// the editor's text, the page's own text, the cursor and the counter.
TEST(ReportDetailsPage, TheEditorKeepsLettersDigitsAndSpaceUpTo250WithTheCursorInPlace)
{
    struct Row
    {
        const char* name;
        QString before;
        // Cursor position before the insertion, counted in QChars from the start of the text.
        int cursor;
        QString inserted;
        // Chooses the route: one insertion from the clipboard, or key presses that reach the
        // editor one character at a time.
        bool paste;
        QString after;
        // The start plus the inserted characters that were kept. "x!y,z" at 3 keeps x, y and z,
        // giving 6; in the accents row the t and two spaces survive, so 1 becomes 4. Past the
        // limit, the tail of the old text is cut, not the paste: 240 + 20 is 260, so ten letters
        // go from the end and the cursor stays at 100 + 20.
        int cursorAfter;
    } rows[] = {
        { "comma typed at the end", "hello", 5, ",", false, "hello", 5 },
        { "exclamation typed in the middle", "hello world", 5, "!", false, "hello world", 5 },
        { "pasted in the middle", "abcdef", 3, "x!y,z", true, "abcxyzdef", 6 },
        { "accents and other scripts", "ab", 1, QString::fromUtf8("\xC3\xA9t\xC3\xA9 \xD9\xA3 \xE4\xB8\xAD"), true,
            "at  b", 4 },
        // The text box turns a pasted line break into a space, as everywhere.
        { "tabs and spaces stay, a pasted line break is a space", "", 0, "a\tb\nc d", true, "a\tb c d", 7 },
        // The editor's plain text has a no-break space as a plain one.
        { "no-break space stays as a space, em space goes", "x", 1, QString::fromUtf8("\xC2\xA0y\xE2\x80\x83"), true,
            "x y", 3 },
        { "300 letters pasted", "", 0, QString(300, 'q'), true, QString(250, 'q'), 250 },
        { "pasted past the limit in the middle", QString(240, 'a'), 100, QString(20, 'b'), true,
            QString(100, 'a') + QString(20, 'b') + QString(130, 'a'), 120 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui::report::TellMoreWidget page(false);
        ui::controls::EmojiTextEdit* editor = page.editor();
        editor->setPlainText(row.before);
        // textCursor() hands out a copy, so moving it does nothing until setTextCursor() puts it
        // back. It is placed after setPlainText(), which resets the cursor.
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(row.cursor);
        editor->setTextCursor(cursor);
        if (row.paste) {
            QApplication::clipboard()->setText(row.inserted);
            editor->paste();
        } else {
            QTest::keyClicks(editor, row.inserted);
        }
        // Waits rather than comparing at once, so the check holds whether the filter runs inside
        // the edit or on a later turn of the event loop. The checks below rely on the text having
        // settled here.
        QTRY_COMPARE(editor->toPlainText(), row.after);
        EXPECT_EQ(page.text(), row.after);
        EXPECT_EQ(editor->textCursor().position(), row.cursorAfter);
        // The counter shows the length after filtering, not what was typed or pasted: "at  b" must
        // read "5 / 250".
        const QString counter = QStringLiteral("%1 / 250").arg(row.after.size());
        EXPECT_EQ(reportPageTextContaining(&page, " / 250"), counter);
    }
}

// A pasted link loses its symbols, and the page says which: the hint names them until an edit
// removes none; the rule itself stays.
TEST(ReportDetailsPage, ThePageSaysWhichCharactersItRemoved)
{
    ui::report::TellMoreWidget page(false);
    ui::controls::EmojiTextEdit* editor = page.editor();
    const QString rule = QStringLiteral("Symbols & special characters are not accepted.");
    ASSERT_FALSE(reportPageTextContaining(&page, rule).isEmpty());
    EXPECT_TRUE(reportPageTextContaining(&page, QStringLiteral("Removed:")).isEmpty());

    // One colon and three slashes are to go, while the letters, digits and the space stay.
    QApplication::clipboard()->setText(QStringLiteral("see brevont://group/5001"));
    editor->paste();
    QTRY_COMPARE(editor->toPlainText(), QStringLiteral("see brevontgroup5001"));
    const QString hint = reportPageTextContaining(&page, QStringLiteral("Removed:"));
    // The list names a repeated character once: three slashes give a single "/". Matching up to
    // the line break proves nothing else is listed.
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Removed: : /\n"))) << qPrintable(hint);
    EXPECT_TRUE(hint.contains(rule));

    // Three accepted characters, so no edit here removes anything and the hint must go back to the
    // bare rule.
    QTest::keyClicks(editor, QStringLiteral(" ok"));
    QTRY_VERIFY(reportPageTextContaining(&page, QStringLiteral("Removed:")).isEmpty());
    EXPECT_FALSE(reportPageTextContaining(&page, rule).isEmpty());
}

// The cross is a stop of the page's Tab round, and Return on it closes the page as a click does.
TEST(ReportDetailsPage, TabReachesTheCrossAndReturnClosesThePage)
{
    ReportPageHost host;
    // The page deletes itself after closing; the QPointer turns null then, which is what the wait
    // at the end looks for.
    QPointer<ui::report::TellMoreWidget> page = new ui::report::TellMoreWidget(false);
    auto* reply = page->showOver(&host.window);
    // Starts as the opposite of the expected answer, so a reply that never arrives fails the test.
    bool result = true;
    reply->subscribe(&host.window, [&result](duzi::base::Reply<bool>* r) { result = r->value(); });
    auto* cross = page->findChild<diduda::IconedButton*>();
    ASSERT_TRUE(cross);
    QApplication::setActiveWindow(page->window());
    page->editor()->setFocus();
    // Asks the page's window for its focus child, which Qt remembers even when the window system
    // has not made the window active.
    const auto focused = [&page] { return page->window()->focusWidget(); };
    // Each Tab goes to whichever widget has the focus now, since the previous press moved it. The
    // limit of ten makes a broken Tab order fail at the assertion below instead of looping for
    // ever.
    for (int i = 0; i < 10 && focused() && focused() != cross; ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), cross) << "Tab never reached the cross";
    QTest::keyClick(cross, Qt::Key_Return);
    QTRY_VERIFY(!page);
    EXPECT_FALSE(result);
}

// Removing a refused character must not leave a step in the undo history that restores it. The
// test walks back, forward and back again, looking for the comma each time.
TEST(ReportDetailsPage, UndoNeverBringsARefusedCharacterBack)
{
    ui::report::TellMoreWidget page(false);
    ui::controls::EmojiTextEdit* editor = page.editor();
    editor->setFocus();
    QTest::keyClicks(editor, "ab");
    QTest::keyClicks(editor, ",");
    QTRY_COMPARE(editor->toPlainText(), "ab");
    // Without any history the undo calls would do nothing and the checks after them would prove
    // nothing.
    EXPECT_TRUE(editor->document()->isUndoAvailable());
    editor->undo();
    // Gives a filter that runs later the chance to act before the text is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor->toPlainText().contains(','));
    // Redo and more undos bring back nothing refused either.
    editor->redo();
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->toPlainText(), "ab");
    // Goes on undoing past the two typed letters; undo on an empty history does nothing, so the
    // extra steps do no harm.
    for (int steps = 0; steps < 4; ++steps) {
        editor->undo();
        QCoreApplication::processEvents();
        EXPECT_FALSE(editor->toPlainText().contains(',')) << steps;
    }
}

TEST(ReportDetailsPage, SubmitWaitsForARealWordAndReturnOnlyAddsALine)
{
    ui::report::TellMoreWidget page(true);
    diduda::FlatButton* submit = reportPageButton(&page, "Submit");
    ASSERT_TRUE(submit);
    EXPECT_FALSE(submit->isEnabled());
    // Counts how often the page finishes, to show that neither Return nor Enter submits it, even
    // once Submit is enabled.
    QSignalSpy finished(&page, &ui::zez::LayeredWidget::finished);
    page.editor()->setFocus();
    QTest::keyClicks(page.editor(), "  ");
    QTest::keyClick(page.editor(), Qt::Key_Return);
    // A tab comes only pasted: the Tab key moves the focus on.
    page.editor()->insertPlainText(QStringLiteral("\t"));
    // Two spaces, a line break and a tab: the counter takes all four, but blank text does not
    // enable Submit. The single "x" afterwards does.
    EXPECT_EQ(page.text(), "  \n\t");
    EXPECT_EQ(reportPageTextContaining(&page, " / 250"), "4 / 250");
    EXPECT_FALSE(submit->isEnabled());
    QTest::keyClicks(page.editor(), "x");
    EXPECT_TRUE(submit->isEnabled());
    QTest::keyClick(page.editor(), Qt::Key_Enter);
    EXPECT_EQ(finished.count(), 0);
    // The constructor's flag picks the wording: true speaks of the user, false of the room.
    EXPECT_TRUE(page.findChild<QLabel*>()->text().contains("this user has violated"));
}

// Both ways out answer false, so backRequested() is what tells a caller to show the reasons again
// rather than stop.
TEST(ReportDetailsPage, BackAndTheCrossBothRejectButOnlyBackAsksForTheReasons)
{
    ReportPageHost host;
    for (const bool back : { true, false }) {
        QPointer<ui::report::TellMoreWidget> page = new ui::report::TellMoreWidget(false);
        EXPECT_TRUE(page->findChild<QLabel*>()->text().contains("this room has violated"));
        QSignalSpy terms(page.data(), &ui::report::TellMoreWidget::termsClicked);
        // Emits the label's signal directly, which spares the test from finding where the link is
        // drawn.
        emit page->findChild<QLabel*>()->linkActivated(QStringLiteral("terms"));
        EXPECT_EQ(terms.count(), 1);
        auto* reply = page->showOver(&host.window);
        bool result = true;
        reply->subscribe(&host.window, [&result](duzi::base::Reply<bool>* r) { result = r->value(); });
        if (back)
            QTest::mouseClick(reportPageButton(page, "Back"), Qt::LeftButton);
        else
            page->findChild<diduda::IconedButton*>()->click();
        // Read straight after the click, while the page still exists; once the wait below succeeds
        // the pointer is null.
        EXPECT_EQ(page->backRequested(), back);
        QTRY_VERIFY(!page);
        EXPECT_FALSE(result);
    }
}

// Builds the title from a list of awkward names and checks each against the "Report %1 Room"
// pattern, with the name in place of %1.
TEST(ReportReasonPage, TheTitleKeepsAnOverrideInsideTheRoomsName)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        ReportPageHost host;
        ui::report::ReportWidget page(hostile.text, true);
        EXPECT_TRUE(testsupport::shownAsOthersText(
            reportPageTextContaining(&page, "Room"), QStringLiteral("Report %1 Room"), hostile.visible));
    }
}

TEST(ReportReasonPage, RowsSelectOneReasonAndTheLinkAsksForTheScreenshot)
{
    ReportPageHost host;
    // The name carries tags on purpose: the title must show them as characters, not turn Lounge
    // bold.
    QPointer<ui::report::ReportWidget> page = new ui::report::ReportWidget(QStringLiteral("<b>Lounge</b>"), true);
    EXPECT_EQ(reportPageTextContaining(page, "Report"), "Report <b>Lounge</b> Room");
    for (auto* text : page->findChildren<diduda::PlainText*>())
        EXPECT_EQ(text->textFormat(), Qt::PlainText);
    // Stops the test here if the count is off, because rows are taken by index below.
    ASSERT_EQ(page->rows().size(), 9);
    EXPECT_FALSE(page->selectedReason());
    EXPECT_FALSE(reportPageButton(page, "Next")->isEnabled());
    // Indexes start at zero, so this is the fifth reason.
    QTest::mouseClick(page->rows()[4]->radioButton(), Qt::LeftButton);
    ASSERT_TRUE(page->selectedReason());
    EXPECT_EQ(page->selectedReason()->title, "Child abuse");
    EXPECT_TRUE(reportPageButton(page, "Next")->isEnabled());
    // Selecting from code must follow the same rule as a click: the row chosen before is
    // unchecked.
    page->selectReason(1);
    EXPECT_EQ(page->selectedReason()->index, 1);
    EXPECT_FALSE(page->rows()[4]->radioButton()->isChecked());

    // Return does nothing here (Escape closes every card).
    page->showOver(&host.window);
    QTest::keyClick(page, Qt::Key_Return);
    EXPECT_FALSE(page->isFinished());
    // The link finishes the page at once with a false result, as a refusal would;
    // screenshotRequested() tells the two apart.
    emit page->findChild<QLabel*>()->linkActivated(QStringLiteral("show_screenshot"));
    EXPECT_TRUE(page->screenshotRequested());
    EXPECT_TRUE(page->isFinished());
    EXPECT_FALSE(page->result());
}

// Each reason's radio button is as wide as its point, spacing and title need, on every screen
// density: at 144 DPI (QT_FONT_DPI=144) an unscaled allowance cut every title short.
TEST(ReportReasonPage, EveryReasonRowHoldsItsWholeTitle)
{
    ReportPageHost host;
    QPointer<ui::report::ReportWidget> page = new ui::report::ReportWidget(QStringLiteral("Lounge"), true);
    page->showOver(&host.window);
    // Lets the layout settle, since the widths measured below are meaningless before it.
    QCoreApplication::processEvents();
    ASSERT_EQ(page->rows().size(), 9);
    for (ui::report::ListItem* row : page->rows()) {
        diduda::RadioButton* radio = row->radioButton();
        SCOPED_TRACE(radio->text().toStdString());
        auto* title = radio->findChild<diduda::PlainText*>();
        ASSERT_TRUE(title);
        // One line, nothing cut: the title's label gets its text's whole advance.
        EXPECT_GE(title->width(), QFontMetrics(title->font()).horizontalAdvance(radio->text()));
        // A title shortened with dots would fit its label, so the text is compared as well as the
        // width.
        EXPECT_EQ(title->text(), radio->text());
    }
    page->reject();
}

TEST(ReportReasonPage, TheDescriptionShowsAfterASecondOnTheIconAndGoesWhenThePointerLeavesBoth)
{
    ReportPageHost host;
    auto* page = new ui::report::ReportWidget(QStringLiteral("Lounge"), true);
    page->showOver(&host.window);
    ui::report::ListItem* row = page->rows()[3];
    QElapsedTimer clock;
    // Started before the pointer event, so the measured time covers the whole delay.
    clock.start();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row->warningIcon(), &enter);
    QTRY_VERIFY_WITH_TIMEOUT(row->descriptionPopup(), 3000);
    // The 50 ms of slack allows for Qt's coarse timers, which may fire slightly early.
    EXPECT_GE(clock.elapsed(), ui::report::ListItem::showDelayMs - 50);
    EXPECT_TRUE(row->descriptionPopup()->isVisible());

    // Into the pop-up: it stays; out of both: gone after the hide delay.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row->warningIcon(), &leave);
    QWidget* content = row->descriptionPopup()->widget();
    QEvent enterPopup(QEvent::Enter);
    // Entering the pop-up's content within the hide delay must call off the hiding that leaving
    // the icon began.
    QApplication::sendEvent(content, &enterPopup);
    // Waits past the hide delay, so a hide that was still pending would have happened by now.
    QTest::qWait(ui::report::ListItem::hideDelayMs + 200);
    EXPECT_TRUE(row->descriptionPopup());
    QEvent leavePopup(QEvent::Leave);
    QApplication::sendEvent(content, &leavePopup);
    QTRY_VERIFY(!row->descriptionPopup());

    // A short rest shows nothing.
    QApplication::sendEvent(row->warningIcon(), &enter);
    // Leaves straight after entering, well inside the show delay; the wait that follows outlasts
    // that delay to prove the pop-up was called off.
    QApplication::sendEvent(row->warningIcon(), &leave);
    QTest::qWait(ui::report::ListItem::showDelayMs + 200);
    EXPECT_FALSE(row->descriptionPopup());
    delete page;
}

TEST(ReportResultPages, EachEndsOnlyByItsButtonsAndTheTermsLinkLeavesThanksOpen)
{
    ReportPageHost host;
    QPixmap shot(200, 100);
    // A new QPixmap has undefined contents until it is filled.
    shot.fill(Qt::red);
    QPointer<ui::report::ScreenshotWidget> screenshot = new ui::report::ScreenshotWidget(shot);
    screenshot->showOver(&host.window);
    QTest::keyClick(screenshot, Qt::Key_Return);
    EXPECT_FALSE(screenshot->isFinished());
    QTest::mouseClick(reportPageButton(screenshot, "Close screenshot"), Qt::LeftButton);
    EXPECT_TRUE(screenshot->isFinished());
    // Closing the screenshot answers false, while Ok on the error page below answers true.
    EXPECT_FALSE(screenshot->result());

    QPointer<ui::report::ThankYouWidget> thanks = new ui::report::ThankYouWidget();
    thanks->showOver(&host.window);
    QSignalSpy terms(thanks.data(), &ui::report::ThankYouWidget::termsClicked);
    emit thanks->findChildren<QLabel*>().value(0)->linkActivated(QStringLiteral("show_terms"));
    EXPECT_EQ(terms.count(), 1);
    EXPECT_FALSE(thanks->isFinished());
    QTest::mouseClick(reportPageButton(thanks, "Ok"), Qt::LeftButton);
    EXPECT_TRUE(thanks->isFinished());

    const QString twoLines = QStringLiteral(
        "It looks like something went wrong on our end when trying to report.\nTry again in a few moments.");
    QPointer<ui::report::ErrorWidget> error = new ui::report::ErrorWidget(twoLines);
    error->showOver(&host.window);
    auto* message = error->findChild<diduda::PlainText*>(QStringLiteral("reportErrorMessage"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->width(), 386);
    // The message's line break must survive: at the fixed width of 386 the text needs at least two
    // lines of its font.
    EXPECT_GE(message->heightForWidth(386), 2 * QFontMetrics(message->font()).height());
    QTest::mouseClick(reportPageButton(error, "Ok"), Qt::LeftButton);
    EXPECT_TRUE(error->isFinished());
    EXPECT_TRUE(error->result());
}

} // namespace

namespace {

// Where the notice under the rows sits in the scroll area's view, and how tall the page came out.
struct ReasonPageFit
{
    int pageHeight = 0;
    // Bottom edge of the notice, measured from the top of the scroll area. Larger than viewHeight
    // means it lies below what can be seen without scrolling.
    int noticeBottomInView = 0;
    int viewHeight = 0;
};

// Fills a reference instead of returning a value because QTRY_VERIFY leaves with a bare return,
// which compiles only in a void function.
void reasonPageFitOver(int windowHeight, ReasonPageFit& fit)
{
    QWidget window;
    window.resize(1000, windowHeight);
    window.show();
    QPointer<ui::report::ReportWidget> page = new ui::report::ReportWidget(QStringLiteral("Lounge"), true);
    page->showOver(&window);
    auto* area = page->findChild<diduda::ScrollArea*>();
    auto* notice = page->findChild<QLabel*>();
    // Heights are read only after both the page and the notice are visible, when the layout has
    // given them their sizes.
    QTRY_VERIFY(page->isVisible() && notice->isVisible());
    fit.pageHeight = page->height();
    // The point at the notice's own height is its bottom edge, carried into the scroll area's
    // coordinates.
    fit.noticeBottomInView = notice->mapTo(area, QPoint(0, notice->height())).y();
    fit.viewHeight = area->height();
    page->reject();
}

} // namespace

// Measures the same page over two windows that differ only in height. With 720 the notice ends
// inside the view; with 480 the page must shrink to fit, which pushes the notice below the view.
TEST(ReportReasonPage, ItTakesTheHeightItsTextsNeedAndScrollsOnlyInASmallerWindow)
{
    // Tall enough for all of it: nothing scrolled out of view.
    ReasonPageFit tall;
    reasonPageFitOver(720, tall);
    EXPECT_LE(tall.noticeBottomInView, tall.viewHeight);
    EXPECT_LE(tall.pageHeight, 720);

    // Too short: the page stays inside the window and its list scrolls.
    ReasonPageFit shortWindow;
    reasonPageFitOver(480, shortWindow);
    EXPECT_LE(shortWindow.pageHeight, 480);
    EXPECT_GT(shortWindow.noticeBottomInView, shortWindow.viewHeight);
}
