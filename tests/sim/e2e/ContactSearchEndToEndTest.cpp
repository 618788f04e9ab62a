// The contact list's directory search against the simulated service: the click searches at once,
// then keystrokes within a second send one search, of the final text, a second after the last one.

#include "EndToEndFixture.h"
#include "data/im/UnreadConversationsImpl.h"

#include "ClientRequests.pb.h"
#include "core/UsersInfoCache.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "domain/im/UnreadConversations.h"
#include "tests/support/Borrowed.h"
#include "tests/support/WorldIds.h"
#include "ui/contact_list/ContactListGlobalSearch.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace {

qint64 directorySteadyNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class ContactSearchEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        me_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        zuls_ = std::make_unique<core::managers::ZulManager>(me_.get(), state_.get(), gateway_,
            std::make_shared<brevont::data::im::RecentConversationsRepositoryImpl>(
                gateway_, testsupport::borrowed(state_.get()), testsupport::borrowed(me_.get())),
            std::make_shared<brevont::data::im::UnreadConversationsImpl>(),
            std::make_unique<core::UsersInfoCache>());
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        zuls_.reset();
        me_.reset();
        EndToEndClient::TearDown();
    }

    QVector<sim::RecordedRequest> searches()
    {
        QVector<sim::RecordedRequest> sent;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.type == Cli_SearchForUser && r.channel == 0)
                sent.push_back(r);
        }
        return sent;
    }

    std::unique_ptr<core::MyUserInfo> me_;
    std::unique_ptr<core::managers::ZulManager> zuls_;
};

TEST_F(ContactSearchEndToEnd, KeystrokesWithinASecondSendOneSearchOfTheFinalText)
{
    ui::contact_list::ContactListGlobalSearch search(zuls_.get());
    QSignalSpy finished(
        &search, &ui::contact_list::ContactListGlobalSearch::searchInBrevontDirectoryFinished);
    // The one way a search can come later: with no delay running, none will.
    auto* delay = search.findChild<QTimer*>(QStringLiteral("directorySearchDelay"));
    ASSERT_TRUE(delay);
    search.setSearchText(QStringLiteral("e"));
    EXPECT_FALSE(delay->isActive());
    EXPECT_TRUE(searches().isEmpty()) << "typing alone never searches the directory";

    search.searchInDirectory();
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_SearchForUser, kWaitMs));
    EXPECT_EQ(searches().at(0).summary, QStringLiteral("\"e\"")) << "the click searches at once";
    ASSERT_TRUE(finished.wait(kWaitMs));

    // Time passes between the keystrokes with no event handled, so the first second cannot run out
    // in between however loaded the machine is.
    search.setSearchText(QStringLiteral("er"));
    QTest::qSleep(400);
    search.setSearchText(QStringLiteral("eri"));
    const qint64 lastKeystroke = directorySteadyNowMs();
    ASSERT_TRUE(QTest::qWaitFor([this] { return searches().size() >= 2; }, kWaitMs));
    EXPECT_FALSE(delay->isActive()) << "no third search waits to go out";
    const QVector<sim::RecordedRequest> sent = searches();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(1).summary, QStringLiteral("\"eri\""));
    EXPECT_GE(sent.at(1).atMs - lastKeystroke, 950) << "a second after the last keystroke";
    // Not long after either, with room for a loaded machine.
    EXPECT_LT(sent.at(1).atMs - lastKeystroke, kWaitMs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return search.results().contains(world::erin); }, kWaitMs));

    // Clearing the text ends the search: typing again sends nothing.
    search.setSearchText(QString());
    search.setSearchText(QStringLiteral("bob"));
    EXPECT_FALSE(delay->isActive());
    EXPECT_EQ(searches().size(), 2);
}

} // namespace
