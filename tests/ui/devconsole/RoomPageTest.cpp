// The console's room page: the room's information as escaped text lines, when the text is built
// again, the history token row, and the numbered test messages sent through the session.

#include "ui/devconsole/DeveloperConsoleRoomPage.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Text.h"
#include "support/FakeAchievementsManager.h"
#include "support/OthersText.h"
#include "support/TestRoomsManager.h"
#include "ui/devconsole/KeyValueText.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

namespace {

using ui::widgets::DeveloperConsoleRoomPage;

constexpr int roomPageTable = 5001;

class RoomPageTest : public ::testing::Test
{
protected:
    // Joined as the server answers, with the own user (10) in the member list.
    void joinRoom(const QString& historyToken = QStringLiteral("token-5001"))
    {
        ASSERT_TRUE(rooms.startJoin(roomPageTable));
        answerJoin(historyToken);
    }

    void answerJoin(const QString& historyToken)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = brevont::domain::RoomId::fromTableId(roomPageTable);
        data.roomId.setGroupId(roomPageTable + 1000);
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 2;
        data.chatHistoryToken = historyToken;
        emit rooms.gateway->joined(data);
        brevont::domain::MemberData own;
        own.uid = 10;
        own.nickname = QStringLiteral("alice");
        brevont::domain::RoomId members = data.roomId;
        session()->onMemberListReceived({ members, { own }, true });
    }

    QSharedPointer<core::rooms::Session> session() const { return rooms.session(roomPageTable); }

    std::unique_ptr<DeveloperConsoleRoomPage> makePage()
    {
        auto page = std::make_unique<DeveloperConsoleRoomPage>(brevont::domain::RoomId::fromTableId(roomPageTable));
        page->show();
        return page;
    }

    // The texts of the own messages in the room's chat log, in order.
    QStringList sentTexts() const
    {
        QStringList texts;
        for (const auto& m : session()->chatlog()->messages()) {
            if (const auto text = qSharedPointerDynamicCast<core::chatlog::messages::Text>(m))
                texts << text->text;
        }
        return texts;
    }

    static QTextBrowser* browser(QWidget* page) { return page->findChild<QTextBrowser*>("roomInfoBrowser"); }
    static QString shownText(QWidget* page) { return browser(page)->toPlainText(); }

    testsupport::TestRoomsManager rooms;
    testsupport::PublishedCore core_ { [this] {
        core::Core::Services services;
        services.roomManager
            = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        return services;
    }() };
};

TEST(RoomPageInfoText, EveryFieldHasItsLineInOrderAndOutsideTextStaysText)
{
    core::rooms::Info info(brevont::domain::RoomId::fromTableId(5001));
    info.setName(QStringLiteral("<b>x</b><img src=\"file:///etc/hostname\">"));
    info.setRating(1);
    info.setPayType(2);
    info.setNameColor(QColor(0x2f, 0xa3, 0xde));
    info.setCategoryId(2250);
    info.setSubcategoryId(400);
    info.setMemberCount(12);
    info.setPublisherCount(3);
    info.setFollowerCount(40);
    info.setUnreadCount(5);
    info.setHasMentions(true);
    const QDateTime active(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
    info.setLastActive(active);
    info.setAchievement(7);
    info.setOnline(true);
    info.setPremium(false);
    info.setLocked(true);
    info.setOwnerName(QStringLiteral("carol & <i>co</i>"));
    info.setFollowedByMe(true);
    info.setNotificationLevel(1);
    const QString text = ui::widgets::developerConsoleRoomInfoText(info);

    const QStringList lines = text.split(QStringLiteral("<br>"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 26);
    const char* labels[] = { "Room ID", "Room Name", "Rating", "Pay Type", "Color", "Category ID",
        "Subcategory ID", "Member Count", "Publisher Count", "Follower Count", "Unread Count", "Has Mentions",
        "Last Active", "Achievement", "Is Online", "Is Premium", "Is Locked", "Owner Name", "Owner User ID",
        "Is Followed By Me", "Is Administered By Me", "Is Webcam Required", "Is Private",
        "Profile Picture Name", "Last Joined Timestamp", "Notification Level" };
    for (int i = 0; i < 26; ++i)
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("<b>%1:</b> ").arg(labels[i]))) << lines[i].toStdString();
    EXPECT_EQ(lines[1], "<b>Room Name:</b> &lt;b&gt;x&lt;/b&gt;&lt;img src=&quot;file:///etc/hostname&quot;&gt;");
    EXPECT_EQ(lines[2], "<b>Rating:</b> R");
    EXPECT_EQ(lines[3], "<b>Pay Type:</b> Zuzuraro");
    EXPECT_EQ(lines[4], "<b>Color:</b> #2fa3de");
    EXPECT_EQ(lines[11], "<b>Has Mentions:</b> Yes");
    EXPECT_EQ(lines[12],
        QStringLiteral("<b>Last Active:</b> %1 (ISO: 2026-03-04T05:06:07Z)")
            .arg(active.toString(QStringLiteral("yyyy MMM dd HH:mm:ss"))));
    EXPECT_EQ(lines[15], "<b>Is Premium:</b> No");
    EXPECT_EQ(lines[17], "<b>Owner Name:</b> carol &amp; &lt;i&gt;co&lt;/i&gt;");
    // No owner id and no picture.
    EXPECT_EQ(lines[18], "<b>Owner User ID:</b> 0");
    EXPECT_EQ(lines[23], "<b>Profile Picture Name:</b> ");
    EXPECT_EQ(lines[25], "<b>Notification Level:</b> MentionOnly");

    QTextBrowser shown;
    shown.setText(text);
    EXPECT_TRUE(shown.toPlainText().contains(QStringLiteral("Room Name: <b>x</b><img src=\"file:///etc/hostname\">")));
}

// The room's and its owner's names are others' text among the page's own lines (one paragraph,
// the lines split by line separators): no controls show and an override stays inside its name.
TEST_F(RoomPageTest, NamesShowNoControlsAndKeepTheirOverrideInside)
{
    joinRoom();
    auto page = makePage();
    auto* update = page->findChild<QPushButton*>("roomInfoUpdateButton");
    ASSERT_TRUE(update);
    const auto shownWith = [&](const QString& name) {
        session()->info()->setName(name);
        session()->info()->setOwnerName(name);
        QTest::mouseClick(update, Qt::LeftButton);
        return browser(page.get())->document()->toRawText();
    };
    const QString sentence = shownWith(QStringLiteral("%1"));
    ASSERT_EQ(sentence.count(QStringLiteral("%1")), 2);
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        EXPECT_TRUE(testsupport::shownAsOthersText(shownWith(hostile.text), sentence, hostile.visible));
    }
}

struct RoomInfoWordCase
{
    int value;
    const char* rating;
    const char* payType;
    const char* notificationLevel;
};

TEST(RoomPageInfoText, NumberedValuesHaveTheirWords)
{
    const RoomInfoWordCase cases[] = {
        { 0, "G", "None", "None" },
        { 1, "R", "Zodare", "MentionOnly" },
        { 2, "A", "Zuzuraro", "All" },
        { 3, "", "Vuzoz", "Unknown" },
        { 9, "", "Unknown", "Unknown" },
        { -1, "", "Unknown", "Unknown" },
    };
    for (const RoomInfoWordCase& c : cases) {
        core::rooms::Info info(brevont::domain::RoomId::fromTableId(5001));
        info.setRating(c.value);
        info.setPayType(c.value);
        info.setNotificationLevel(c.value);
        const QString text = ui::widgets::developerConsoleRoomInfoText(info);
        SCOPED_TRACE(c.value);
        EXPECT_TRUE(text.contains(QStringLiteral("<b>Rating:</b> %1<br>").arg(c.rating)));
        EXPECT_TRUE(text.contains(QStringLiteral("<b>Pay Type:</b> %1<br>").arg(c.payType)));
        EXPECT_TRUE(text.contains(QStringLiteral("<b>Notification Level:</b> %1<br>").arg(c.notificationLevel)));
    }
}

TEST_F(RoomPageTest, TheTextIsBuiltAgainOnUpdateOrFullJoinAndTheTokenWaitsForTheJoin)
{
    ASSERT_TRUE(rooms.startJoin(roomPageTable));
    auto page = makePage();
    auto* tokenRow = page->findChild<ui::widgets::KeyValueText*>("historyAccessTokenRow");
    ASSERT_TRUE(tokenRow);
    EXPECT_EQ(tokenRow->keyLabel()->text(), "History Access Token:");
    EXPECT_TRUE(tokenRow->valueEdit()->text().isEmpty());
    EXPECT_TRUE(shownText(page.get()).contains("Member Count: 0"));

    session()->info()->setMemberCount(4);
    EXPECT_TRUE(shownText(page.get()).contains("Member Count: 0"));
    answerJoin(QStringLiteral("token-5001"));
    EXPECT_EQ(tokenRow->valueEdit()->text(), "token-5001");
    EXPECT_TRUE(shownText(page.get()).contains("Room Name: Lounge"));

    session()->info()->setMemberCount(5);
    EXPECT_FALSE(shownText(page.get()).contains("Member Count: 5"));
    QTest::mouseClick(page->findChild<QPushButton*>("roomInfoUpdateButton"), Qt::LeftButton);
    EXPECT_TRUE(shownText(page.get()).contains("Member Count: 5"));
}

TEST_F(RoomPageTest, AutoUpdateRebuildsOncePerTurnAndStopsWhenSwitchedOff)
{
    joinRoom();
    auto page = makePage();
    QSignalSpy rebuilt(browser(page.get()), &QTextEdit::textChanged);
    auto* autoUpdate = page->findChild<QCheckBox*>("roomInfoAutoUpdate");
    ASSERT_TRUE(autoUpdate);
    EXPECT_FALSE(autoUpdate->isChecked());
    autoUpdate->setChecked(true);
    EXPECT_EQ(rebuilt.count(), 0);

    // A member list fill: one change signal per member.
    for (int i = 1; i <= 500; ++i)
        session()->info()->setMemberCount(i);
    session()->info()->setName(QStringLiteral("Lounge 2"));
    QTRY_VERIFY(shownText(page.get()).contains("Member Count: 500"));
    EXPECT_TRUE(shownText(page.get()).contains("Room Name: Lounge 2"));
    QCoreApplication::processEvents();
    EXPECT_EQ(rebuilt.count(), 1);

    autoUpdate->setChecked(false);
    session()->info()->setMemberCount(501);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_FALSE(shownText(page.get()).contains("Member Count: 501"));
}

TEST_F(RoomPageTest, TenNumberedMessagesGoOutAHundredFiftyMillisecondsApart)
{
    joinRoom();
    auto page = makePage();
    auto* count = page->findChild<QLineEdit*>("testMessageCount");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), "10");
    QElapsedTimer clock;
    QVector<qint64> sentAt;
    QObject::connect(session().data(), &core::rooms::Session::messageSent, [&] { sentAt << clock.elapsed(); });
    clock.start();
    QTest::mouseClick(page->findChild<QPushButton*>("sendTestMessages"), Qt::LeftButton);
    ASSERT_EQ(sentAt.size(), 1); // the first at once
    QTRY_COMPARE_WITH_TIMEOUT(sentAt.size(), 10, 10000);
    QStringList expected;
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("Test message #%1").arg(i);
    EXPECT_EQ(sentTexts(), expected);
    for (int i = 1; i < sentAt.size(); ++i)
        EXPECT_GE(sentAt[i] - sentAt[i - 1], 140) << i;
    EXPECT_GE(sentAt.last() - sentAt.first(), 1330);
    QTest::qWait(300);
    EXPECT_EQ(sentAt.size(), 10);
}

TEST_F(RoomPageTest, TheClickTakesTheFieldAsItIs)
{
    joinRoom();
    auto page = makePage();
    auto* count = page->findChild<QLineEdit*>("testMessageCount");
    auto* send = page->findChild<QPushButton*>("sendTestMessages");
    for (const char* text : { "", "0" }) {
        count->setText(QString::fromLatin1(text));
        QTest::mouseClick(send, Qt::LeftButton);
    }
    EXPECT_TRUE(sentTexts().isEmpty());

    // Two quick clicks: two series, each from 1.
    count->setText(QStringLiteral("2"));
    QTest::mouseClick(send, Qt::LeftButton);
    QTest::mouseClick(send, Qt::LeftButton);
    QTRY_COMPARE(sentTexts().size(), 4);
    EXPECT_EQ(sentTexts(),
        (QStringList { "Test message #1", "Test message #1", "Test message #2", "Test message #2" }));
}

TEST_F(RoomPageTest, MessagesBeforeTheFullJoinAreDroppedAndTheSeriesGoesOn)
{
    ASSERT_TRUE(rooms.startJoin(roomPageTable));
    auto page = makePage();
    page->findChild<QLineEdit*>("testMessageCount")->setText(QStringLiteral("4"));
    // The first goes at once, while the room is still joining.
    QTest::mouseClick(page->findChild<QPushButton*>("sendTestMessages"), Qt::LeftButton);
    answerJoin(QString());
    QTRY_COMPARE(sentTexts(), (QStringList { "Test message #2", "Test message #3", "Test message #4" }));
}

TEST_F(RoomPageTest, ASeriesEndsWithItsPage)
{
    joinRoom();
    auto page = makePage();
    QTest::mouseClick(page->findChild<QPushButton*>("sendTestMessages"), Qt::LeftButton);
    QTRY_COMPARE(sentTexts().size(), 2);
    page.reset();
    QTest::qWait(400);
    EXPECT_EQ(sentTexts().size(), 2);
}

TEST_F(RoomPageTest, ARoomWithoutASessionShowsAnEmptyPage)
{
    DeveloperConsoleRoomPage page(brevont::domain::RoomId::fromTableId(4242));
    page.show();
    EXPECT_TRUE(shownText(&page).isEmpty());
    QTest::mouseClick(page.findChild<QPushButton*>("sendTestMessages"), Qt::LeftButton);
    QTest::mouseClick(page.findChild<QPushButton*>("roomInfoUpdateButton"), Qt::LeftButton);
    page.findChild<QCheckBox*>("roomInfoAutoUpdate")->setChecked(true);
    EXPECT_TRUE(shownText(&page).isEmpty());
}

} // namespace
