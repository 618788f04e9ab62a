#include "ui/im/ImWidgetController.h"

#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Text.h"
#include "core/im/SessionInterface.h"
#include "support/Shots.h"
#include "ui/chatlog/BaseChatlogWidgetController.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

using brevont::domain::ClientMessageId;

// A conversation that records what the page asks of it.
class PaneTestSession : public core::im::ImSession
{
public:
    void open() override { log << QStringLiteral("open"); opened = true; }
    void close() override { opened = false; }
    void setActive(bool active) override { log << (active ? QStringLiteral("active") : QStringLiteral("inactive")); }
    QSharedPointer<core::IZul> peer() const override { return {}; }
    bool isOpened() const override { return opened; }
    bool isChatHistoryAvailable() const override { return true; }
    bool isChatHistoryLoaded() const override { return true; }
    bool hasMessages() const override { return false; }
    void accept() override { }
    void updateAcceptanceStatus() override { }
    std::optional<bool> acceptanceStatus() const override { return true; }
    void sendTextMessage(const QString& text) override { log << QStringLiteral("send ") + text; }
    void sendSticker(const QString&, const QString&) override { }
    void sendImage(const QString&) override { }
    void editMessage(ClientMessageId, const QString&) override { }
    void deleteMessage(ClientMessageId) override { }
    void clearChatHistoryForMe() override { }
    void clearChatHistoryForBoth() override { }
    void resendMessage(ClientMessageId id) override { log << QStringLiteral("resend %1").arg(id); }
    std::shared_ptr<core::chatlog::CommonChatlog> chatlog() const override { return log_; }

    QStringList log;
    bool opened = false;
    std::shared_ptr<core::chatlog::CommonChatlogImpl> log_
        = std::make_shared<core::chatlog::CommonChatlogImpl>(nullptr, nullptr, nullptr);
};

TEST(ImWidgetControllerTest, ThePaneShowsTheLogSendsTypedLinesAndAsksForACall)
{
    auto session = QSharedPointer<PaneTestSession>::create();
    std::shared_ptr<core::chatlog::CommonChatlog> shown;
    std::function<void(ClientMessageId)> retry;
    const ui::im::ImChatlogViewFactory factory = [&](std::shared_ptr<core::chatlog::CommonChatlog> chatlog,
                                                     QObject*, std::function<void(ClientMessageId)> resend) {
        shown = chatlog;
        retry = resend;
        auto* view = new QLabel(QStringLiteral("log"));
        view->setObjectName(QStringLiteral("FakeLog"));
        return view;
    };
    ui::im::ImWidgetController controller(51, QStringLiteral("<b>bob</b>"), session, factory);
    QWidget* page = controller.widget();
    ASSERT_TRUE(page);
    EXPECT_EQ(shown, session->chatlog());
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("FakeLog")));
    EXPECT_EQ(session->log, (QStringList { "open", "active" }));
    auto* peer = page->findChild<QLabel*>(QStringLiteral("ImWidget_Peer"));
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->textFormat(), Qt::PlainText);
    EXPECT_EQ(peer->text(), QStringLiteral("<b>bob</b>"));

    session->log.clear();
    auto* input = page->findChild<QLineEdit*>(QStringLiteral("ImWidget_Input"));
    ASSERT_TRUE(input);
    struct Line
    {
        QString typed;
        QStringList sent;
        QString left;
    };
    const Line lines[] = {
        { QStringLiteral("hello"), { "send hello" }, QString() },
        { QStringLiteral("   "), {}, QStringLiteral("   ") },
    };
    for (const Line& line : lines) {
        session->log.clear();
        input->setText(line.typed);
        QTest::keyClick(input, Qt::Key_Return);
        EXPECT_EQ(session->log, line.sent) << line.typed.toStdString();
        EXPECT_EQ(input->text(), line.left);
    }

    session->log.clear();
    ASSERT_TRUE(retry);
    retry(9);
    EXPECT_EQ(session->log, QStringList { "resend 9" });

    QVector<brevont::domain::UserId> calls;
    QObject::connect(&controller, &ui::im::ImWidgetController::callRequested,
        [&](brevont::domain::UserId userId) { calls << userId; });
    auto* button = page->findChild<QPushButton*>(QStringLiteral("ImWidget_Call"));
    ASSERT_TRUE(button);
    button->click();
    EXPECT_EQ(calls, QVector<brevont::domain::UserId> { 51 });
}

// Without a session (or the maker of the log's view) the page is only its caption.
TEST(ImWidgetControllerTest, WithoutASessionThePageIsACaption)
{
    ui::im::ImWidgetController controller(52, QStringLiteral("ann"));
    ASSERT_TRUE(controller.widget());
    EXPECT_FALSE(controller.widget()->findChild<QLineEdit*>(QStringLiteral("ImWidget_Input")));
    EXPECT_FALSE(controller.widget()->findChild<QPushButton*>(QStringLiteral("ImWidget_Call")));
}

// The pane with the chat-log widgets the main window hands in, and two lines in the log.
TEST(ImWidgetShots, ConversationPane)
{
    testsupport::registerBundledFonts();
    auto session = QSharedPointer<PaneTestSession>::create();
    auto bob = std::make_shared<core::chatlog::ChatlogUserInfo>();
    bob->userId = 1002;
    bob->name = QStringLiteral("bob");
    const QDateTime at(QDate(2026, 5, 5), QTime(18, 30));
    session->log_->addMessage(core::chatlog::messages::Text::create(
        11, at, QStringLiteral("Are you coming to the Lounge tonight?"), std::nullopt, std::nullopt, bob, false));
    session->log_->addMessage(core::chatlog::messages::Text::create(
        12, at.addSecs(120), QStringLiteral("Sure, see you there"), std::nullopt, std::nullopt, bob, false));
    const ui::im::ImChatlogViewFactory factory = [](std::shared_ptr<core::chatlog::CommonChatlog> chatlog,
                                                     QObject* owner, std::function<void(ClientMessageId)>) {
        auto* log = new ui::chatlog::BaseChatlogWidgetController(owner);
        log->setChatlog(std::move(chatlog));
        return log->widget();
    };
    ui::im::ImWidgetController controller(1002, QStringLiteral("bob"), session, factory);
    controller.widget()->resize(480, 360);
    controller.widget()->show();
    EXPECT_FALSE(testsupport::saveShot(controller.widget(), QStringLiteral("pane")).isEmpty());
}

} // namespace
