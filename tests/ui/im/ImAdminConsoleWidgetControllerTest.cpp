// The admin console's controller: the session's lines in the log, commands to the session, Up and
// Down through its history, one binding at a time, and its own window titled by the console.

#include "ui/im/ImAdminConsoleWidgetController.h"

#include "core/IZul.h"
#include "core/im/SessionInterface.h"
#include "diduda/LineEdit.h"
#include "diduda/TextEdit.h"
#include "support/OthersText.h"
#include "support/ShellServices.h"
#include "support/Shots.h"
#include "ui/im/ImAdminConsoleWidget.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/StatusMessageWidget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTextDocument>

namespace {

using brevont::domain::UserId;

// The peer behind a test session. The id and nickname are fixed at creation, while the status text
// and the level are open for a test to set. It announces no change, so they must be set before the
// session is bound.
class ConsoleTestZul : public core::IZul
{
public:
    ConsoleTestZul(UserId id, QString nickname)
        : id_(id)
        , nickname_(std::move(nickname))
    {
    }
    UserId userId() const override { return id_; }
    QString nickname() const override { return nickname_; }
    int roles() const override { return Buddy; }
    // The status message in the header comes from here; left empty, it makes the header fall back
    // to the name of the status.
    QString roomName() const override { return statusText; }
    brevont::domain::Achievement achievement() const override { return brevont::domain::Achievement(level); }

    QString statusText;
    int level = 0;

private:
    UserId id_;
    QString nickname_;
};

// A console with a fixed recall history: Up walks back, Down forward, "" at either end.
class ConsoleTestSession : public core::im::ImAdminConsoleSession
{
public:
    ConsoleTestSession(UserId id, const QString& nickname)
        : peer_(QSharedPointer<ConsoleTestZul>::create(id, nickname))
    {
    }
    void open() override { opened = true; }
    void close() override
    {
        // Closing a session that is not open reports nothing. The flag drops before the signal, so
        // a receiver already finds the session closed and a nested close() ends here.
        if (!opened)
            return;
        opened = false;
        emit closed(peer_->userId());
    }
    void setActive(bool) override { }
    QSharedPointer<core::IZul> peer() const override { return peer_; }
    bool isOpened() const override { return opened; }
    void sendCommand(const QString& text) override { sent << text; }
    QStringList messages() const override { return lines; }
    // The cursor stays between 0 and history.size(). From 2, Up gives "second" at 1, then "first"
    // at 0, then an empty string with the cursor still at 0.
    QString previousCommand() override { return cursor > 0 ? history.value(--cursor) : QString(); }
    QString nextCommand() override
    {
        // From 0, Down gives "second" at 1. The next Down finds 1 + 1 >= 2, parks the cursor past
        // the end at 2 and answers with an empty string, so a following Up gives "second" again.
        if (cursor + 1 >= history.size()) {
            cursor = history.size();
            return QString();
        }
        return history.value(++cursor);
    }
    void clearMessages() override
    {
        // The lines go first, so a receiver that reads messages() during the signal gets an empty
        // list.
        lines.clear();
        emit allMessagesRemoved();
    }

    bool opened = false;
    QStringList lines { QStringLiteral("Console: hello") };
    QStringList history { QStringLiteral("first"), QStringLiteral("second") };
    // Equal to history.size(), the place after the newest command; a longer history needs a
    // matching start.
    int cursor = 2;
    QStringList sent;
    QSharedPointer<ConsoleTestZul> peer_;
};

// Drives the controller from both ends: tests emit the signals of the console widget or of the
// session and read the result from the widgets, found by their object names.
class ImAdminConsoleWidgetControllerTest : public ::testing::Test
{
protected:
    diduda::LineEdit* command() const
    {
        return controller.consoleWidget()->findChild<diduda::LineEdit*>(QStringLiteral("ImAdminConsole_Command"));
    }
    QString log() const
    {
        return controller.consoleWidget()
            ->findChild<diduda::TextEdit*>(QStringLiteral("ImAdminConsole_Log"))
            ->document()
            ->toPlainText();
    }

    // Declared before the controller, so the services are there when it is built and are destroyed
    // after it.
    testsupport::ShellServices services;
    ui::im::ImAdminConsoleWidgetController controller;
};

TEST_F(ImAdminConsoleWidgetControllerTest, LinesCommandsAndRecallGoThroughTheSession)
{
    auto session = QSharedPointer<ConsoleTestSession>::create(1, QStringLiteral("Console"));
    // The spy has to be attached before the binding, since the signal comes during setSession().
    QSignalSpy opened(&controller, &ui::im::ImAdminConsoleWidgetController::opened);
    controller.setSession(session);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(controller.peerUserId(), std::optional<UserId>(1));
    // The line the session already held appears on binding, without a signal for it.
    EXPECT_EQ(log(), QStringLiteral("Console: hello"));

    // The test plays the server: the session's own signal brings a new line, which has to land
    // after the first.
    emit session->addedIncomingTextMessage(QStringLiteral("Console: ok: who"));
    EXPECT_TRUE(log().endsWith(QStringLiteral("Console: ok: who")));

    // Up twice, Up at the start, Down: the line follows, an empty answer leaves it alone.
    const QStringList expected { "second", "first", "first", "second" };
    // With the history of two, the third Up gets an empty answer and the line must keep "first";
    // the Down after it moves on to "second".
    QStringList shown;
    for (int step = 0; step < 4; ++step) {
        if (step < 3)
            emit controller.consoleWidget()->keyUpPressed();
        else
            emit controller.consoleWidget()->keyDownPressed();
        shown << command()->text();
    }
    EXPECT_EQ(shown, expected);

    emit controller.consoleWidget()->sendCommandRequested(QStringLiteral("who"));
    EXPECT_EQ(session->sent, QStringList { "who" });
    // The widget only reports this click and keeps its lines, so an empty log shows that the
    // controller acted on it.
    emit controller.consoleWidget()->clearTextLogButtonClicked();
    EXPECT_TRUE(log().isEmpty());
}

// A second binding closes the first before it opens; a console detached before its session is
// titled by the product, then by the console.
TEST_F(ImAdminConsoleWidgetControllerTest, RebindingClosesFirstAndTheWindowTakesTheConsolesName)
{
    // Detached before any session is bound, to see the title of a window that has no console yet.
    controller.detach();
    ASSERT_TRUE(controller.isDetached());
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("Brevont"));
    auto first = QSharedPointer<ConsoleTestSession>::create(1, QStringLiteral("Console"));
    auto second = QSharedPointer<ConsoleTestSession>::create(2, QStringLiteral("Console 2"));
    // The lambdas write to this local list, but the controller lives until the fixture is torn
    // down. The session is therefore closed before the test ends, while the list still exists.
    QStringList order;
    QObject::connect(&controller, &ui::im::ImAdminConsoleWidgetController::opened, [&] { order << "opened"; });
    QObject::connect(&controller, &ui::im::ImAdminConsoleWidgetController::closed, [&] { order << "closed"; });
    controller.setSession(first);
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("Console"));
    controller.setSession(second);
    // The first binding gives "opened", the second "closed" for the old session and then "opened"
    // for the new one.
    EXPECT_EQ(order, (QStringList { "opened", "closed", "opened" }));
    EXPECT_FALSE(first->isOpened());
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("Console 2"));

    // Up and Down do nothing without a session.
    controller.closeSession();
    // A history answer would put "second" in the line; it has to stay empty.
    emit controller.consoleWidget()->keyUpPressed();
    EXPECT_TRUE(command()->text().isEmpty());
}

// The console's header shows the console's status message, else its status's name, and its
// achievement, as a conversation's header does.
TEST_F(ImAdminConsoleWidgetControllerTest, TheHeaderShowsTheStatusMessageAndTheAchievement)
{
    auto* status = controller.consoleWidget()->findChild<ui::widgets::StatusMessageWidget*>(
        QStringLiteral("IM_StatusMessageLabel"));
    auto* achievement = controller.consoleWidget()->findChild<ui::widgets::AchievementWidget*>(
        QStringLiteral("IM_AchievementLabel"));
    // Both pointers are used below, so a renamed object stops the test here instead of crashing
    // it.
    ASSERT_TRUE(status);
    ASSERT_TRUE(achievement);
    auto first = QSharedPointer<ConsoleTestSession>::create(1, QStringLiteral("Console"));
    controller.setSession(first);
    EXPECT_EQ(status->message(), QStringLiteral("Offline"));
    auto second = QSharedPointer<ConsoleTestSession>::create(2, QStringLiteral("Console 2"));
    // Set before the binding, which is when the header takes the values over.
    second->peer_->statusText = QStringLiteral("Back at nine");
    second->peer_->level = 3;
    controller.setSession(second);
    EXPECT_EQ(status->message(), QStringLiteral("Back at nine"));
    EXPECT_EQ(achievement->achievement(), 3);
    controller.closeSession();
}

// The console's name titles its window as one line, without controls or an open override.
TEST_F(ImAdminConsoleWidgetControllerTest, TheWindowTitleShowsTheNameWithoutControls)
{
    controller.detach();
    ASSERT_TRUE(controller.isDetached());
    // Each session gets an id of its own, 1, 2, 3 and so on, so every pass binds a different
    // console.
    int id = 0;
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        controller.setSession(QSharedPointer<ConsoleTestSession>::create(++id, hostile.text));
        // The pattern is the bare "%1", so the title has to be the name alone, with nothing around
        // it.
        EXPECT_TRUE(testsupport::shownAsOthersText(
            controller.window()->windowTitle(), QStringLiteral("%1"), hostile.visible, true));
    }
    controller.closeSession();
}

// The same fixture under a second suite name, so a test filter can pick or skip the pictures
// separately.
class ImAdminConsoleWindowShots : public ImAdminConsoleWidgetControllerTest
{
};

// The console docked in a host and in a window of its own, with its header and a few lines.
TEST_F(ImAdminConsoleWindowShots, DockedAndDetached)
{
    testsupport::registerBundledFonts();
    // U+2028 breaks the line without starting a new paragraph, so "You:" and the command stand on
    // two lines of one entry.
    const QStringList lines { QStringLiteral("Console: Welcome to the admin console"),
        QStringLiteral("You:\u2028who"), QStringLiteral("Console: ok: who"), QStringLiteral("You:\u2028kick 1002"),
        QStringLiteral("Console: ok: kick 1002") };
    auto docked = QSharedPointer<ConsoleTestSession>::create(1, QStringLiteral("Console"));
    docked->lines = lines;
    controller.setSession(docked);
    QWidget host;
    host.resize(640, 480);
    // The parent is set before the host is shown, so the widget appears together with it; one
    // added later would stay hidden until shown itself. The host has no layout, hence the size
    // given by hand.
    controller.widget()->setParent(&host);
    controller.widget()->resize(host.size());
    host.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(&host, QStringLiteral("console_docked")).isEmpty());

    // A second controller, so the docked console stays as it is while this one gets its own
    // window.
    ui::im::ImAdminConsoleWidgetController own;
    own.detach();
    auto detached = QSharedPointer<ConsoleTestSession>::create(2, QStringLiteral("Console 2"));
    detached->lines = lines;
    own.setSession(detached);
    own.window()->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(own.window()->windowTitle(), QStringLiteral("Console 2"));
    EXPECT_FALSE(testsupport::saveShot(own.window(), QStringLiteral("console_detached")).isEmpty());
    own.closeSession();
}

} // namespace
