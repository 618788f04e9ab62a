// The room editor's mention suggestions against the simulated service's mention search: pages
// after the first come on demand, and an answer held for an earlier word never reaches the list.

#include "EndToEndFixture.h"

#include "core/helpers/UserInfoQuery.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices.h"
#include "data/media/ZulxmediaGateway.h"
#include "domain/chatlog/MentionCandidates.h"
#include "duzi/base/Reply.h"
#include "tests/support/WorldIds.h"
#include "ui/rooms/edit_box/MentionSuggestionListModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;

// Puts the suggestion list model on a joined room session and lets the simulated service answer
// its searches. The fixture builds the router, web services, user lookup and room manager by hand,
// as later ones take pointers to earlier ones, and tears them down in reverse. A test first gives
// the room its mentionable users, then joins and sets a filter on the model. Rows appear only when
// answers come through the event loop, so the tests wait on the row count before they look at
// names.
class MentionPagesEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        if (HasFatalFailure())
            return;
        router_ = serviceRouter();
        web_ = serviceWebServices(router_.get());
        userInfo_ = std::make_unique<core::helpers::UserInfoQuery>(state_.get(), gateway_);
        // The services carry bare pointers to web_ and userInfo_, so both are made before the
        // manager and have to outlive it.
        core::rooms::ManagerServices services = e2etest::roomManagerServices(media_, myInfo_.get());
        services.session.webServices = web_.get();
        services.session.userInfoQuery = userInfo_.get();
        manager_ = std::make_unique<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        // Signing in comes after the manager is built, so that it is there when the service's
        // answers arrive. The user's own data loads later than the sign-in itself and is waited
        // for separately.
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        model_.reset();
        manager_.reset();
        // Runs the deletions that were put off with deleteLater() now, while the user lookup, web
        // services and router still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        userInfo_.reset();
        web_.reset();
        router_.reset();
        EndToEndRoomClient::TearDown();
    }

    QSharedPointer<Session> joinLounge()
    {
        manager_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
        QSharedPointer<Session> s = manager_->findSession(RoomId::fromTableId(world::loungeTable));
        // Null when the manager has no such session right after the join; callers assert on it.
        // The wait uses EXPECT because ASSERT can't be used in a function that returns a value.
        if (s) {
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return s->isFullyJoined() && s->isMemberListCompleted(); }, kWaitMs));
        }
        return s;
    }

    QStringList userNames() const
    {
        QStringList names;
        for (int i = 0; i < model_->rowCount(); ++i) {
            const QModelIndex index = model_->index(i, 0);
            // The list can hold suggestions of other types than users; those rows are left out, so
            // this may be shorter than rowCount().
            if (index.data(ui::MentionSuggestionListModel::TypeRole).value<brevont::domain::MentionType>()
                == brevont::domain::MentionType::User)
                names << index.data(ui::MentionSuggestionListModel::NicknameRole).toString();
        }
        return names;
    }

    std::unique_ptr<core::Router> router_;
    std::unique_ptr<core::web::WebServices> web_;
    std::unique_ptr<core::helpers::UserInfoQuery> userInfo_;
    std::unique_ptr<core::rooms::Manager> manager_;
    std::unique_ptr<ui::MentionSuggestionListModel> model_;
};

TEST_F(MentionPagesEndToEnd, PagesAfterTheFirstComeWhenTheListAsks)
{
    ASSERT_EQ(sim().control(QStringLiteral("mentionables"), QStringLiteral("%1 45").arg(world::loungeTable)),
        QStringLiteral("Lounge has 45 more mentionable users"));
    const QSharedPointer<Session> lounge = joinLounge();
    ASSERT_TRUE(lounge);
    model_ = std::make_unique<ui::MentionSuggestionListModel>(lounge, nullptr);
    // The capital M is deliberate input: the names are in lower case, as in mention001, and still
    // have to match.
    model_->setFilter(QStringLiteral("Mention"));
    // 45 users come in pages of 20, so the count goes 20, 40, 45. A page that loaded without being
    // asked for would break the step from one count to the next.
    for (const int expected : { 20, 40, 45 }) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(QTest::qWaitFor([&] { return model_->rowCount() == expected; }, kWaitMs))
            << model_->rowCount();
        EXPECT_EQ(model_->canFetchMore(QModelIndex()), expected < 45);
        // Called in the last round too, when canFetchMore() is already false and there is nothing
        // left to ask for.
        model_->fetchMore(QModelIndex());
    }
    const QStringList names = userNames();
    EXPECT_EQ(names.first(), QStringLiteral("mention001"));
    EXPECT_EQ(names.last(), QStringLiteral("mention045"));
    // The set drops repeated names, so equal sizes mean that neighbouring pages didn't overlap.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size()) << "no user twice";
}

TEST_F(MentionPagesEndToEnd, AHeldAnswerForAnEarlierWordNeverLands)
{
    ASSERT_TRUE(sim().control(QStringLiteral("mentionables"), QStringLiteral("%1 45").arg(world::loungeTable))
                    .contains(QStringLiteral("45")));
    const QSharedPointer<Session> lounge = joinLounge();
    ASSERT_TRUE(lounge);
    const QString held = QStringLiteral(R"({"route":"mentionable-users","filter":"mention0"})");
    // The hold applies to this route and this filter word, so the search for mention01 still gets
    // through. The same text is used later to release it.
    ASSERT_FALSE(sim().control(QStringLiteral("hold"), held).startsWith(QLatin1String("error")));
    model_ = std::make_unique<ui::MentionSuggestionListModel>(lounge, nullptr);
    model_->setFilter(QStringLiteral("mention0"));
    // A witness asked after the model: it is held as well and completes after the model's answer.
    bool witnessDone = false;
    QObject context;
    lounge->requestMentionCandidates(QStringLiteral("mention0"), 0)
        ->subscribe(&context, [&](duzi::base::Reply<brevont::domain::MentionCandidates>*) { witnessDone = true; });
    model_->setFilter(QStringLiteral("mention01"));
    // mention01 matches mention010 to mention019, ten users, whereas mention0 matches all 45. The
    // held answer would therefore show as a different row count.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model_->rowCount() == 10; }, kWaitMs)) << model_->rowCount();
    // The witness still being open proves that the hold was in force while the later word was
    // answered.
    EXPECT_FALSE(witnessDone);
    ASSERT_FALSE(sim().control(QStringLiteral("release"), held).startsWith(QLatin1String("error")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return witnessDone; }, kWaitMs));
    QTest::qWait(50); // gives a wrongly kept answer its turns: only a wait shows that nothing came
    EXPECT_EQ(model_->rowCount(), 10);
    EXPECT_EQ(userNames().first(), QStringLiteral("mention010"));
}

} // namespace
