// A page whose address carries the own user's values (the login key) is requested only once they
// are known: before the own information arrives nothing loads, and the first request holds the key.

#include "core/session/MyUserInfo.h"
#include "domain/UrlProcessor.h"
#include "domain/session/MyUserInfoData.h"
#include "support/FakePageViews.h"
#include "support/ShellServices.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/pages/HomeWidgetController.h"
#include "ui/pages/LeaderboardWidgetController.h"
#include "ui/rooms/browser/RoomBrowserWidgetController.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace {

// Has to be non-empty, because the processor below takes an empty key to mean that it is not known
// yet. It holds only letters and digits, so it reads the same after its trip through the query.
const QString kWaitedLoginKey = QStringLiteral("0123456789abcdef0123456789abcdef");

// Fills the login key from the own information once it is there, as the client's processor does.
class OwnKeyUrlProcessor : public brevont::domain::UrlProcessor
{
public:
    explicit OwnKeyUrlProcessor(core::MyUserInfo* me)
        : me_(me)
    {
    }

    QUrl process(const QUrl& url) const override
    {
        // Read at each call, so one processor hands the address back untouched before the own
        // information arrives and filled in afterwards.
        const QString key = me_->loginKey();
        if (key.isEmpty())
            return url;
        QUrlQuery query(url);
        // queryItems() returns a copy, so the changed pairs are put back into the query and the
        // query into the address. A value is replaced when it equals the placeholder as a whole:
        // lk=[LK]&x=1 gets the key for lk and keeps x=1.
        auto items = query.queryItems();
        for (auto& item : items) {
            if (item.second == brevont::domain::loginKeyPlaceholder)
                item.second = key;
        }
        query.setQueryItems(items);
        QUrl filled = url;
        filled.setQuery(query);
        return filled;
    }

private:
    // Not owned. The fixture declares me_ before router_, so it outlives the processor that the
    // router holds.
    core::MyUserInfo* me_;
};

struct WaitingPage
{
    const char* name;
    const char* addressKey;
    // Compared with the object name of the fake views, and not always equal to name: "Leader
    // board" against "Leaderboard".
    const char* viewName;
    std::function<std::shared_ptr<QObject>()> make;
    // Both open and leave cast the QObject back to its controller type without a check, so they
    // must be given what make of the same entry returned.
    std::function<void(QObject*)> open;
    std::function<void(QObject*)> leave;
};

template <typename Controller> WaitingPage waitingPage(const char* name, const char* key, const char* view)
{
    return { name, key, view, [] { return std::make_shared<Controller>(); },
        [](QObject* c) { static_cast<Controller*>(c)->activate(); },
        [](QObject* c) { static_cast<Controller*>(c)->unloadPage(); } };
}

// Featured is a section of the room browser rather than a page controller of its own, so it is
// left by going to All Rooms instead of by unloadPage().
WaitingPage featuredPage()
{
    return { "Featured", "discover_url", "Discover",
        [] { return std::make_shared<ui::RoomBrowserWidgetController>(); },
        [](QObject* c) { static_cast<ui::RoomBrowserWidgetController*>(c)->showFeatured(); },
        [](QObject* c) { static_cast<ui::RoomBrowserWidgetController*>(c)->showAllRooms(); } };
}

const WaitingPage kWaitingPages[] = {
    waitingPage<ui::HomeWidgetController>("Home", "home_dashboard_url", "Home"),
    waitingPage<ui::LeaderboardWidgetController>("Leaderboard", "leaderboard_url", "Leader board"),
    featuredPage(),
};

void PrintTo(const WaitingPage& page, std::ostream* os)
{
    *os << page.name;
}

class PageAddressWait : public ::testing::TestWithParam<WaitingPage>
{
protected:
    void SetUp() override
    {
        // The pages are the service's own, so the key is theirs to carry.
        const QJsonObject bootstrap { { QLatin1String(GetParam().addressKey),
            QStringLiteral("https://pages.test/%1?lk=[LK]&x=1").arg(QLatin1String(GetParam().name)) } };
        const QJsonObject client { { QStringLiteral("service_base_url"),
            QStringLiteral("https://pages.test") } };
        router_.setRuntimeOverride(
            QJsonObject { { QStringLiteral("bootstrap"), bootstrap }, { QStringLiteral("client"), client } });
        router_.bootstrapObserver()->setBootstrapped();
        controller_ = GetParam().make();
    }
    void TearDown() override { controller_.reset(); }

    // Goes through the gateway that me_ was built on, so the key becomes known by the same signal
    // the pages have to wait for.
    void ownInformationArrives()
    {
        brevont::domain::MyUserInfoData data;
        data.uid = 5;
        data.nickname = QStringLiteral("alice");
        data.loginKey = kWaitedLoginKey;
        emit gateway_->myInfoChanged(data);
    }
    // Every view of this page made so far, and whether each still lives.
    QVector<testsupport::FakePageView*> pageViews() const
    {
        QVector<testsupport::FakePageView*> list;
        for (testsupport::FakePageView* v : views_.factory->alive()) {
            if (v->objectName() == QLatin1String(GetParam().viewName))
                list << v;
        }
        return list;
    }
    int pageViewsMade() const
    {
        int n = 0;
        // A null entry counts too: its view is gone and can no longer be asked for its name, and a
        // view made and dropped again must not pass unnoticed.
        for (const auto& v : views_.factory->views)
            n += !v || v->objectName() == QLatin1String(GetParam().viewName);
        return n;
    }

    // The order of these members matters: me_ takes the gateway, the router's processor points to
    // me_, and the services hand out both, so each is destroyed before what it uses.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me_ { gateway_, std::make_shared<sessiontest::FakeSessionSettings>() };
    core::Router router_ { nullptr, nullptr, nullptr, std::make_shared<OwnKeyUrlProcessor>(&me_) };
    testsupport::ShellServices services_ { [this](core::Core::Services& services) {
        services.router = &router_;
        services.myUserInfo = &me_;
    } };
    testsupport::FakePageViews views_;
    std::shared_ptr<QObject> controller_;
};

TEST_P(PageAddressWait, NothingLoadsBeforeTheLoginKeyIsKnown)
{
    GetParam().open(controller_.get());
    // Lets anything that opening has queued run first, so that a count of zero does not merely
    // mean it was too early to look.
    QCoreApplication::processEvents();
    EXPECT_EQ(pageViewsMade(), 0) << "no page with the placeholder itself";

    ownInformationArrives();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !pageViews().isEmpty(); }, 5000)) << "loaded once known";
    const QVector<testsupport::FakePageView*> views = pageViews();
    ASSERT_EQ(views.size(), 1);
    // A single request, so the address checked below is the first one the view was given.
    ASSERT_EQ(views[0]->loaded.size(), 1);
    const QUrlQuery query(views[0]->loaded[0]);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("lk")), kWaitedLoginKey);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("x")), QStringLiteral("1"));

    // Later changes of the own information leave the loaded page alone.
    emit gateway_->myInfoChanged(brevont::domain::MyUserInfoData {});
    QCoreApplication::processEvents();
    EXPECT_EQ(pageViewsMade(), 1);
}

TEST_P(PageAddressWait, APageLeftWhileWaitingStaysUnloaded)
{
    GetParam().open(controller_.get());
    GetParam().leave(controller_.get());
    ownInformationArrives();
    // Anything the arrival set off has run once the next posted event comes through.
    bool turned = false;
    QMetaObject::invokeMethod(
        &me_, [&turned] { turned = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&turned] { return turned; }, 5000));
    QCoreApplication::processEvents();
    // Views already deleted are counted as well, so zero means that none was made even for a
    // moment.
    EXPECT_EQ(pageViewsMade(), 0);

    GetParam().open(controller_.get());
    // Checked with no turn of the event loop after open, so with the key known the view has to be
    // made within the call itself.
    ASSERT_EQ(pageViews().size(), 1) << "known now: loads at once";
    EXPECT_EQ(
        QUrlQuery(pageViews()[0]->loaded.value(0)).queryItemValue(QStringLiteral("lk")), kWaitedLoginKey);
}

// The name becomes the suffix of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pages, PageAddressWait, ::testing::ValuesIn(kWaitingPages),
    [](const ::testing::TestParamInfo<WaitingPage>& info) { return std::string(info.param.name); });

// Placeholders count as query values only, in plain or percent-encoded form: ?lk=%5BLK%5D waits,
// while [LK] in the path does not. Those that do not belong to the user, such as [LANG], hold
// nothing back.
TEST(PageAddressPlaceholders, OnlyTheOwnUsersValuesAreAwaited)
{
    const struct
    {
        const char* url;
        bool awaits;
    } cases[] = {
        { "https://pages.test/p?lk=[LK]", true },
        { "https://pages.test/p?u=[UID]&lang=en", true },
        { "https://pages.test/p?n=[NICKNAME]", true },
        { "https://pages.test/p?lk=0123&u=5&n=alice", false },
        { "https://pages.test/p?advc=[ADVC]&lang=[LANG]", false },
        { "https://pages.test/[LK]", false },
        { "https://pages.test/p?lk=%5BLK%5D", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(brevont::domain::awaitsOwnUser(QUrl(QString::fromLatin1(c.url))), c.awaits) << c.url;
}

} // namespace
