// The contact search over a recording gateway: answers name no search, so each one goes to the
// oldest search still waiting on the gateway, whichever manager sent it; a cancelled search fails at
// once and its late answer is dropped; nothing completes inside the call that asks.

#include "core/managers/ZulSearchManager.h"
#include "duzi/base/Reply.h"
#include "tests/support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <memory>
#include <tuple>
#include <vector>

namespace {

using core::managers::ZulSearchManager;
using Hits = std::vector<std::tuple<QString, brevont::domain::UserId, brevont::domain::UserOnlineStatus>>;

class SearchGateway : public testsupport::RecordingServerGateway
{
public:
    QStringList texts;
    void searchForUser(const QString& text) override { texts << text; }
};

// What became of one search: "pending" until it completes, then "failed" or the hits' user ids.
class SearchOutcome
{
public:
    explicit SearchOutcome(duzi::base::Reply<QVector<ZulSearchManager::SearchResult>>* reply)
    {
        reply->subscribe(&context_, [this](duzi::base::Reply<QVector<ZulSearchManager::SearchResult>>* done) {
            if (!done->hasValue()) {
                text = QStringLiteral("failed");
                return;
            }
            QStringList ids;
            for (const auto& hit : done->value())
                ids << QString::number(hit.userId);
            text = ids.join(QLatin1Char(','));
        });
    }
    QString text = QStringLiteral("pending");

private:
    QObject context_;
};

Hits hitsOf(std::initializer_list<int> ids)
{
    Hits hits;
    for (int id : ids)
        hits.emplace_back(QStringLiteral("user%1").arg(id), id, brevont::domain::UserOnlineStatus::Online);
    return hits;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(ZulSearchManager, EachAnswerGoesToTheOldestWaitingSearchAndNeverAtOnce)
{
    auto gateway = std::make_shared<SearchGateway>();
    ZulSearchManager contacts(gateway);
    ZulSearchManager lookUps(gateway);
    SearchOutcome first(contacts.search(QStringLiteral("al")));
    SearchOutcome second(lookUps.search(QStringLiteral("Erin")));
    SearchOutcome third(contacts.search(QStringLiteral("alice")));
    EXPECT_EQ(gateway->texts, QStringList({ "al", "Erin", "alice" }));

    emit gateway->searchForUsersResultReceived(hitsOf({ 1001, 1004 }));
    // Not inside the emission: callers attach after the call returns.
    EXPECT_EQ(first.text, QStringLiteral("pending"));
    QTRY_COMPARE(first.text, QStringLiteral("1001,1004"));
    EXPECT_EQ(second.text, QStringLiteral("pending"));
    emit gateway->searchForUsersResultReceived(hitsOf({ 1005 }));
    emit gateway->searchForUsersResultReceived(hitsOf({}));
    QTRY_COMPARE(third.text, QString());
    EXPECT_EQ(second.text, QStringLiteral("1005"));
    // An answer while nothing waits does nothing.
    emit gateway->searchForUsersResultReceived(hitsOf({ 7 }));
    settle();
}

TEST(ZulSearchManager, ACancelledSearchFailsAndItsLateAnswerIsDropped)
{
    auto gateway = std::make_shared<SearchGateway>();
    ZulSearchManager contacts(gateway);
    ZulSearchManager lookUps(gateway);
    SearchOutcome cancelled(contacts.search(QStringLiteral("bo")));
    SearchOutcome other(lookUps.search(QStringLiteral("bob")));
    contacts.cancelAll();
    EXPECT_EQ(cancelled.text, QStringLiteral("pending"));
    QTRY_COMPARE(cancelled.text, QStringLiteral("failed"));
    EXPECT_EQ(other.text, QStringLiteral("pending")) << "the other manager's search is not cancelled";

    SearchOutcome next(contacts.search(QStringLiteral("bob")));
    emit gateway->searchForUsersResultReceived(hitsOf({ 9 })); // the cancelled search's answer
    emit gateway->searchForUsersResultReceived(hitsOf({ 1002 }));
    emit gateway->searchForUsersResultReceived(hitsOf({ 1002, 1003 }));
    QTRY_COMPARE(next.text, QStringLiteral("1002,1003"));
    EXPECT_EQ(other.text, QStringLiteral("1002"));
    EXPECT_EQ(cancelled.text, QStringLiteral("failed"));
}

TEST(ZulSearchManager, ANewSignInFailsEveryWaitingSearch)
{
    auto gateway = std::make_shared<SearchGateway>();
    ZulSearchManager contacts(gateway);
    SearchOutcome before(contacts.search(QStringLiteral("x")));
    emit gateway->loginStarted();
    QTRY_COMPARE(before.text, QStringLiteral("failed"));
    SearchOutcome after(contacts.search(QStringLiteral("y")));
    emit gateway->searchForUsersResultReceived(hitsOf({ 3 }));
    QTRY_COMPARE(after.text, QStringLiteral("3"));
}

} // namespace
