// The private conversation's chat log: row actions go up unchanged except the room-only ones,
// sticker keywords stay unmarked, and a cleared log leaves nothing behind for the next one.

#include "ui/im/ChatlogWidgetController.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Messages.h"
#include "duzi/display/DisplayScale.h"
#include "support/NullSettingsRepository.h"
#include "support/PlayedChatlog.h"
#include "ui/chatlog/BaseChatlogWidgetController.h"
#include "ui/chatlog/ChatlogItemDelegate.h"
#include "ui/chatlog/ChatlogModel.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/ChatlogView.h"
#include "ui/chatlog/ImageView.h"
#include "ui/chatlog/OverlayButtons.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using brevont::domain::ClientMessageId;
using brevont::domain::ServerMessageId;
using core::chatlog::messages::MessageList;
using core::chatlog::messages::MessagePtr;
using ui::chatlog::ChatlogItemDelegate;
using ui::chatlog::ChatlogView;
using ui::im::ChatlogWidgetController;

namespace {

namespace imMsgs = core::chatlog::messages;

using ImPlayedChatlog = testsupport::PlayedChatlog;

using ImChatlogSettings = testsupport::ChatlogLookSettings;

// Builds one finished text message from user 7. The number becomes both the server id and the
// time, so a higher number is also a later message.
MessagePtr imChatText(int n, const QString& text)
{
    auto info = std::make_shared<core::chatlog::ChatlogUserInfo>();
    info->userId = 7;
    info->name = QStringLiteral("bob");
    // The offset is n times 400 seconds after 10:00, so message 1 falls at 10:06:40 and message 2
    // at 10:13:20. No two numbers share a time.
    return imMsgs::Text::create(ServerMessageId(n),
        QDateTime(QDate(2026, 3, 4), QTime(10, 0)).addSecs(n * 400), text, std::nullopt, std::nullopt, info,
        false);
}

MessageList imChatTexts(int first, int count)
{
    MessageList list;
    for (int i = first; i < first + count; ++i)
        list << imChatText(i, QStringLiteral("line %1").arg(i));
    return list;
}

// Every signal of the facade by name, counted.
class ImFacadeSignals
{
public:
    // Attaches a spy to each signal found through the meta-object, so the test needs no hand-kept
    // list. Build it before the action under test, since a spy counts nothing emitted earlier.
    explicit ImFacadeSignals(ChatlogWidgetController* controller)
    {
        const QMetaObject& meta = ChatlogWidgetController::staticMetaObject;
        // Starting at methodOffset() skips the methods inherited from base classes, so signals
        // declared there are not watched.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            // The leading "2" is the code Qt's SIGNAL() macro puts before a signature, and
            // QSignalSpy needs it when it is given a string. The map is keyed by bare name, so of
            // several overloads the first one found would be the one kept.
            if (method.methodType() == QMetaMethod::Signal)
                spies.emplace(QString::fromLatin1(method.name()),
                    std::make_unique<QSignalSpy>(controller, QByteArray("2" + method.methodSignature())));
        }
    }
    // Lists a name once per emission, so a signal passed on twice shows up twice and fails a
    // comparison with a single name. The order is the map's alphabetical one, not the order of
    // emission.
    QStringList fired() const
    {
        QStringList names;
        for (const auto& [name, spy] : spies)
            for (int i = 0; i < spy->count(); ++i)
                names << name;
        return names;
    }
    // Held by pointer because a QSignalSpy is a QObject and cannot be copied.
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
};

// Hosts the controller's widget in a real window, with a Core of its own for every test. Tests
// fill the log first and then call bind(), so that the rows are there from the start.
class ImChatlogControllerTest : public ::testing::Test
{
protected:
    // The order counts: the display metrics are fixed and the services published before the
    // controller is constructed, so its construction already runs under both.
    void SetUp() override
    {
        overrideDisplayMetrics(96, 96, 1.0);
        core::Core::init();
        core::Core::Services services;
        services.applicationSettingsRepository = &settings;
        core::Core::instance()->publish(services);
        controller = std::make_unique<ChatlogWidgetController>();
        window.resize(500, 400);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // Adding the widget to the layout makes it a child of the window, which is why the
        // window's findChild calls can reach what lies below it.
        layout->addWidget(controller->widget());
    }
    // Takes things down in reverse: the viewers and the controller go while Core still exists,
    // then Core, then the metrics. The settings, log and window are members and outlive all of
    // this.
    void TearDown() override
    {
        qDeleteAll(window.findChildren<ui::chatlog::ImageView*>());
        controller.reset();
        core::Core::destroy();
        resetDisplayMetrics();
    }
    // The ASSERT leaves this helper, not the calling test, which goes on with the failure
    // recorded. A second call on a window already shown just swaps the log and runs the pending
    // events.
    void bind(const std::shared_ptr<ImPlayedChatlog>& chatlog)
    {
        controller->setChatlog(chatlog);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
    // Searched for anew at each call and null if there is no such child. The model, delegate and
    // button helpers below all dereference it.
    ChatlogView* view() const { return controller->widget()->findChild<ChatlogView*>(); }
    ui::chatlog::ChatlogModel* model() const
    {
        return qobject_cast<ui::chatlog::ChatlogModel*>(view()->model());
    }
    ChatlogItemDelegate* delegate() const
    {
        return qobject_cast<ChatlogItemDelegate*>(view()->itemDelegate());
    }
    QWidget* newMessagesButton() const
    {
        return view()->findChild<ui::chatlog::ChatlogScrollToNewMessagesButton*>();
    }
    QStringList openViewerIds() const
    {
        QStringList ids;
        // The viewer lies over the conversation's window.
        for (auto* viewer : window.findChildren<ui::chatlog::ImageView*>())
            ids << viewer->imageId();
        return ids;
    }

    // Published to Core as a plain pointer, so it has to live until Core::destroy() in TearDown.
    ImChatlogSettings settings;
    // The fixture keeps its own share, so a test can go on emitting from this log after the
    // controller has been told to drop it.
    std::shared_ptr<ImPlayedChatlog> log = std::make_shared<ImPlayedChatlog>();
    std::unique_ptr<ChatlogWidgetController> controller;
    QWidget window;
};

TEST_F(ImChatlogControllerTest, StickerKeywordsAreMarkedInRoomsOnly)
{
    log->entries = imChatTexts(1, 2);
    bind(log);
    // Rows are found through the message's client id, so the test does not depend on where the
    // model places them.
    const QModelIndex row = model()->indexOfMessage(log->entries.at(0)->clientMessageId);
    ASSERT_TRUE(row.isValid());
    EXPECT_FALSE(row.data(ui::chatlog::highlightWordsRole).toBool());

    // The shared controller, as a room builds it, marks them on the same log.
    ui::chatlog::BaseChatlogWidgetController room;
    room.setChatlog(log);
    const QModelIndex roomRow = room.model()->indexOfMessage(log->entries.at(0)->clientMessageId);
    ASSERT_TRUE(roomRow.isValid());
    EXPECT_TRUE(roomRow.data(ui::chatlog::highlightWordsRole).toBool());
}

TEST_F(ImChatlogControllerTest, ClearingThenBindingAnotherLogShowsOnlyItsRowsAndNoStaleCount)
{
    log->entries = imChatTexts(1, 5);
    // Three unread messages together with a view that is not at the bottom bring out the
    // new-messages button checked below.
    log->unread = 3;
    bind(log);
    controller->setScrolledToBottom(false);
    EXPECT_FALSE(controller->isScrolledToBottom());
    // isHidden() reads the button's own hidden state, so the answer does not depend on whether its
    // parents are on screen.
    ASSERT_FALSE(newMessagesButton()->isHidden());
    // Copied out so the old message can still be asked for once its log has been cleared and
    // replaced.
    const ClientMessageId oldId = log->entries.at(0)->clientMessageId;
    // Compares the end of the text alone, which leaves room for anything the controller puts in
    // front of the message.
    EXPECT_TRUE(controller->messageText(oldId).endsWith(QStringLiteral("line 1")));

    controller->clearChatlog();
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_TRUE(newMessagesButton()->isHidden());
    auto other = std::make_shared<ImPlayedChatlog>();
    // Number 20 lies outside the first log's 1 to 5, so a leftover row cannot pass for the new
    // one.
    other->entries = { imChatText(20, QStringLiteral("hello there")) };
    bind(other);
    EXPECT_TRUE(controller->messageText(oldId).isEmpty());
    EXPECT_TRUE(controller->messageText(other->entries.at(0)->clientMessageId)
                    .endsWith(QStringLiteral("hello there")));
    EXPECT_FALSE(model()->indexOfMessage(oldId).isValid());
    EXPECT_TRUE(newMessagesButton()->isHidden());
    // The old log's signals reach nothing any more.
    const MessageList late = imChatTexts(6, 1);
    emit log->messagesAddedToEnd(late);
    EXPECT_FALSE(model()->indexOfMessage(late.at(0)->clientMessageId).isValid());

    controller->setScrolledToBottom(true);
    EXPECT_TRUE(controller->isScrolledToBottom());
}

struct ImChatlogActionRow
{
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* name;
    std::function<void(ChatlogItemDelegate*, const MessageList&)> act;
    // Names of the controller's signals that should fire, in alphabetical order. An empty list
    // means the action is dropped.
    QStringList expected;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class ImChatlogActions : public ImChatlogControllerTest,
                         public ::testing::WithParamInterface<ImChatlogActionRow>
{
};

TEST_P(ImChatlogActions, EachRowActionIsPassedOnOrDropped)
{
    log->entries = imChatTexts(1, 3);
    bind(log);
    // Created after bind(), so signals caused by binding the log are not counted against the
    // action.
    ImFacadeSignals spies(controller.get());
    // Seven signals are named by the rows below and the eighth, for several messages, has its own
    // test. A signal added to the controller fails here until this number, and preferably a row,
    // is brought up to date.
    ASSERT_EQ(spies.spies.size(), 8u);
    GetParam().act(delegate(), log->entries);
    EXPECT_EQ(spies.fired(), GetParam().expected);
}

// Seven rows expect exactly one signal of the same meaning; "Webcam" and "Upgrade" expect silence.
// Names alone are compared, not the arguments carried.
INSTANTIATE_TEST_SUITE_P(Rows, ImChatlogActions,
    ::testing::Values(ImChatlogActionRow { "MessageMenu",
                          [](ChatlogItemDelegate* d, const MessageList& e) {
                              // Nothing is selected at this point, so the request takes the
                              // single-message form.
                              emit d->contextMenuRequested(e.at(1)->clientMessageId);
                          },
                          { "showMessageContextMenuRequested" } },
        ImChatlogActionRow { "Sticker",
            [](ChatlogItemDelegate* d, const MessageList&) { emit d->stickerButtonClicked("wave"); },
            { "stickerClicked" } },
        ImChatlogActionRow { "SendGift",
            [](ChatlogItemDelegate* d, const MessageList&) { emit d->sendGiftToUserClicked(7, 12); },
            { "sendGiftToUserClicked" } },
        ImChatlogActionRow { "ReplyGift",
            [](ChatlogItemDelegate* d, const MessageList&) {
                emit d->replyGiftClicked(7, 12, std::nullopt, std::nullopt, QStringLiteral("hi"));
            },
            { "replyGiftClicked" } },
        ImChatlogActionRow { "JoinRoom",
            [](ChatlogItemDelegate* d, const MessageList&) {
                emit d->joinRoomButtonClicked(brevont::domain::RoomId::fromTableId(5));
            },
            { "joinRoomButtonClicked" } },
        ImChatlogActionRow { "Link",
            [](ChatlogItemDelegate* d, const MessageList&) {
                emit d->linkClicked(QUrl("https://example.test"));
            },
            { "linkClicked" } },
        ImChatlogActionRow { "Retry",
            [](ChatlogItemDelegate* d, const MessageList& e) {
                emit d->messageRetryActionRequested(e.at(0)->clientMessageId);
            },
            { "messageRetryActionRequested" } },
        ImChatlogActionRow { "Webcam",
            [](ChatlogItemDelegate* d, const MessageList&) { emit d->viewWebcamButtonClicked(7); }, {} },
        ImChatlogActionRow { "Upgrade",
            [](ChatlogItemDelegate* d, const MessageList&) { emit d->upgradeButtonClicked(); }, {} }),
    [](const ::testing::TestParamInfo<ImChatlogActionRow>& info) { return std::string(info.param.name); });

TEST_F(ImChatlogControllerTest, SeveralSelectedMessagesAskForTheMenuOfThemAll)
{
    log->entries = imChatTexts(1, 3);
    bind(log);
    QSignalSpy one(controller.get(), &ChatlogWidgetController::showMessageContextMenuRequested);
    QSignalSpy several(controller.get(), &ChatlogWidgetController::showMessagesContextMenuRequested);
    emit delegate()->contextMenuRequested(log->entries.at(0)->clientMessageId);
    ASSERT_EQ(one.count(), 1) << "one message, one menu";
    EXPECT_EQ(several.count(), 0);
    QVector<ClientMessageId> ids;
    for (const MessagePtr& m : log->entries) {
        // Select without a Clear flag adds to the selection, so after the loop all three rows are
        // selected and not just the last.
        view()->selectionModel()->select(
            model()->indexOfMessage(m->clientMessageId), QItemSelectionModel::Select);
        ids << m->clientMessageId;
    }
    // The same request as the first one, for the same message; the selection is all that has
    // changed.
    emit delegate()->contextMenuRequested(log->entries.at(0)->clientMessageId);
    // Still the one from before the selection: the request for several replaces the single one and
    // does not come on top of it.
    EXPECT_EQ(one.count(), 1);
    ASSERT_EQ(several.count(), 1);
    // Vector equality also checks the order, so the ids must come in log order.
    EXPECT_EQ(several.at(0).at(0).value<QVector<ClientMessageId>>(), ids);
}

TEST_F(ImChatlogControllerTest, OnlyAnImageMessageOpensThePictureViewer)
{
    auto image = std::make_shared<brevont::domain::ChatlogImage>();
    image->uuid = QStringLiteral("P1");
    auto bob = std::make_shared<core::chatlog::ChatlogUserInfo>();
    bob->userId = 7;
    log->entries = imChatTexts(1, 1);
    log->entries << imMsgs::Image::create(2, QDateTime(QDate(2026, 3, 4), QTime(11, 0)), bob, image);
    bind(log);
    // Neither a text message nor an id that the log does not hold may open a viewer.
    controller->openMessageImage(log->entries.at(0)->clientMessageId);
    controller->openMessageImage(ClientMessageId(987654));
    EXPECT_TRUE(openViewerIds().isEmpty());
    controller->openMessageImage(log->entries.at(1)->clientMessageId);
    // The viewer is recognised by the image's uuid, and list equality also proves that just one
    // was opened.
    EXPECT_EQ(openViewerIds(), QStringList { QStringLiteral("P1") });
}

} // namespace
