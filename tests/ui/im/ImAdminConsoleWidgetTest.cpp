// The admin console's window content: Return sends what was typed (also nothing) and empties the
// line, Up and Down are reported and still reach the line, lines arrive as one plain paragraph,
// and typing after a click on the console goes to the command line.

#include "ui/im/ImAdminConsoleWidget.h"
#include "ui/im/ImWidgetTopPanel.h"

#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/TextEdit.h"

#include "support/FakeAchievementsManager.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

using ui::im::ImAdminConsoleWidget;

// Holds a console built without a header and never bound to a controller, so these tests see what
// the widget does alone.
class ImAdminConsoleWidgetTest : public ::testing::Test
{
protected:
    diduda::LineEdit* command() { return console.findChild<diduda::LineEdit*>(QStringLiteral("ImAdminConsole_Command")); }
    diduda::TextEdit* log() { return console.findChild<diduda::TextEdit*>(QStringLiteral("ImAdminConsole_Log")); }

    ImAdminConsoleWidget console { nullptr };
};

TEST_F(ImAdminConsoleWidgetTest, ReturnSendsTheLineEvenEmptyAndClearsIt)
{
    QSignalSpy sent(&console, &ImAdminConsoleWidget::sendCommandRequested);
    // QTest hands the keys straight to the widget, so the console need not be shown or have the
    // focus.
    QTest::keyClicks(command(), QStringLiteral("kick 1002"));
    QTest::keyClick(command(), Qt::Key_Return);
    // Stops here if the count is wrong, because at(0) needs an entry to read.
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).toString(), QStringLiteral("kick 1002"));
    EXPECT_TRUE(command()->text().isEmpty());
    QTest::keyClick(command(), Qt::Key_Return);
    ASSERT_EQ(sent.count(), 2);
    // The line was emptied by the first Return, so the second one has to send an empty text and
    // not stay silent.
    EXPECT_EQ(sent.at(1).at(0).toString(), QString());
}

// Counts the presses of Up and Down that reach the watched object. It returns false throughout, so
// the events go on as if it were not there.
class ImConsoleArrowCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down)
                ++count;
        }
        return false;
    }
    int count = 0;
};

TEST_F(ImAdminConsoleWidgetTest, UpAndDownAreReportedAndStillReachTheLine)
{
    QSignalSpy up(&console, &ImAdminConsoleWidget::keyUpPressed);
    QSignalSpy down(&console, &ImAdminConsoleWidget::keyDownPressed);
    // The line leaves Up and Down to its parent: they arrive there only if the line got them.
    ImConsoleArrowCounter arrived;
    console.installEventFilter(&arrived);
    QTest::keyClick(command(), Qt::Key_Up);
    QTest::keyClick(command(), Qt::Key_Down);
    QTest::keyClick(command(), Qt::Key_Down);
    // One Up and two Downs: each is reported once, and all three also arrive at the console, hence
    // the 3 below.
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 2);
    EXPECT_EQ(arrived.count, 3);
}

TEST_F(ImAdminConsoleWidgetTest, LinesArriveAsOnePlainParagraph)
{
    // The console is shown at a real width because the lines are counted in the laid-out text; at
    // 600 none of these short ones wraps.
    console.resize(600, 400);
    console.show();
    console.appendLines({ QStringLiteral("first"), QStringLiteral("<b>second</b>"), QStringLiteral("third") });
    QTextDocument* document = log()->document();
    EXPECT_EQ(document->blockCount(), 1);
    // The block keeps the U+2028 separators, and the tags stand as typed, so the line was not read
    // as HTML.
    EXPECT_EQ(document->firstBlock().text(),
        QStringLiteral("first") + QChar(0x2028) + QStringLiteral("<b>second</b>") + QChar(0x2028) + QStringLiteral("third"));
    EXPECT_EQ(document->firstBlock().layout()->lineCount(), 3);
    console.appendLines({ QStringLiteral("more") });
    // Each call adds a paragraph of its own: one of three lines and now one of a single line.
    EXPECT_EQ(document->blockCount(), 2);

    // Gives the command line something to lose, so clear() is seen to empty both the log and the
    // line.
    console.setCommandText(QStringLiteral("again"));
    console.clear();
    EXPECT_TRUE(document->isEmpty());
    EXPECT_TRUE(command()->text().isEmpty());
}

TEST_F(ImAdminConsoleWidgetTest, ClearLogOnlyReports)
{
    console.appendLines({ QStringLiteral("kept") });
    QSignalSpy cleared(&console, &ImAdminConsoleWidget::clearTextLogButtonClicked);
    QTest::mouseClick(console.findChild<diduda::FlatButton*>(QStringLiteral("ImAdminConsole_Clear")), Qt::LeftButton);
    EXPECT_EQ(cleared.count(), 1);
    // Emptying the log is left to whoever receives the signal.
    EXPECT_FALSE(log()->document()->isEmpty());
}

TEST_F(ImAdminConsoleWidgetTest, TypingAfterAClickGoesToTheCommandLine)
{
    console.resize(600, 400);
    console.show();
    console.activateWindow();
    // Without an active window there is no focus widget, and the checks below would say nothing
    // about the console.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    EXPECT_EQ(console.focusProxy(), command());
    console.setFocus();
    EXPECT_EQ(QApplication::focusWidget(), command());
    // With no widget given, QTest types into the one that has the focus, as a user would.
    QTest::keyClicks(nullptr, QStringLiteral("who"));
    EXPECT_EQ(command()->text(), QStringLiteral("who"));
}

class ImAdminConsoleShots : public ::testing::Test
{
protected:
    ImAdminConsoleShots()
        : core_(servicesWith())
    {
    }
    // Static, because it runs in the initialiser list before the fixture's members exist.
    static core::Core::Services servicesWith()
    {
        core::Core::Services services;
        services.achievementsManager = std::make_shared<testsupport::ScriptedAchievementsManager>();
        return services;
    }
    // A member, so it is in place before the test body creates the header and stays until the test
    // is over.
    testsupport::PublishedCore core_;
};

TEST_F(ImAdminConsoleShots, ConsoleWithLines)
{
    testsupport::registerBundledFonts();
    auto* header = new ui::im::ImWidgetTopPanel;
    header->setDisplayName(QStringLiteral("Admin Console"));
    header->setAddZulButtonVisible(false);
    header->setCallButtonVisible(false);
    ImAdminConsoleWidget console(header);
    console.resize(750, 570);
    // Two calls make two paragraphs, of three and two lines. toPlainText() turns both kinds of
    // break into a newline, so the text compared below reads as five equal lines.
    console.appendLines({ QStringLiteral("> who"), QStringLiteral("alice (1001) online"),
        QStringLiteral("bob (1002) away") });
    console.appendLines({ QStringLiteral("> kick 1002"), QStringLiteral("done") });
    console.show();
    QCoreApplication::processEvents();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&console, QStringLiteral("im_admin_console")));
    ASSERT_FALSE(shot.isNull());
    // The header on top, the log with the five lines in their order, the command line at the
    // bottom with its placeholder and "Clear Log" beside it.
    auto* log = console.findChild<diduda::TextEdit*>(QStringLiteral("ImAdminConsole_Log"));
    auto* command = console.findChild<diduda::LineEdit*>(QStringLiteral("ImAdminConsole_Command"));
    auto* clear = console.findChild<diduda::FlatButton*>(QStringLiteral("ImAdminConsole_Clear"));
    ASSERT_TRUE(log && command && clear);
    EXPECT_EQ(log->toPlainText(), QStringLiteral("> who\nalice (1001) online\nbob (1002) away\n> kick 1002\ndone"));
    EXPECT_EQ(command->placeholderText(), QStringLiteral("Input a command..."));
    EXPECT_EQ(clear->text(), QStringLiteral("Clear Log"));
    // With the + 1 the header's lower edge may touch the log's upper edge but not pass it.
    EXPECT_LT(header->y() + header->height(), log->mapTo(&console, QPoint()).y() + 1);
    EXPECT_GE(command->mapTo(&console, QPoint()).y(), log->mapTo(&console, QPoint()).y() + log->height());
    EXPECT_GT(clear->mapTo(&console, QPoint()).x(), command->mapTo(&console, QPoint()).x());
    // Pixels darker than grey 150 count as ink. Only the left half is searched: the short lines
    // begin there, and a scroll bar at the right edge cannot add to the count.
    int ink = 0;
    for (int y = 0; y < log->height(); ++y)
        for (int x = 0; x < log->width() / 2; ++x)
            ink += qGray(testsupport::shotPixel(shot, &console, log, { x, y }).rgb()) < 150;
    EXPECT_GT(ink, 100) << "the lines are drawn";
}

} // namespace
