// A request that still holds the placeholder of the signed-in user's key, id or nickname went out
// before the client knew them: the service records it as a violation.

#include "sim/core/Recorder.h"
#include "tests/support/sim/SimFixture.h"

#include <httplib.h>

#include <QTest>

namespace sim::testing {
namespace {

class PagePlaceholderRequestsTest : public SimFixture
{
};

TEST_F(PagePlaceholderRequestsTest, UnfilledOwnUserPlaceholdersAreViolations)
{
    httplib::Client client("127.0.0.1", sim().httpPort());
    const struct
    {
        const char* target;
        const char* violation; // empty: none
    } cases[] = {
        { "/pages/discover_url?lk=0123456789abcdef0123456789abcdef&lang=en", "" },
        { "/pages/discover_url?lk=%5BLK%5D&lang=en", "GET /pages/discover_url: lk=[LK] left unfilled" },
        { "/pages/ad?kind=1&nick=[NICKNAME]&bn=1", "GET /pages/ad: nick=[NICKNAME] left unfilled" },
        { "/pages/home_dashboard_url?u=[UID]", "GET /pages/home_dashboard_url: u=[UID] left unfilled" },
        { "/pages/home_dashboard_url?lang=[LANG]&u=5", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const auto result = client.Get(c.target);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
    }
    // Recorded after each answer went out, one connection's requests in order: once the last is
    // recorded, whatever the others set off is too.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            int pages = 0;
            for (const RecordedRequest& r : sim().recorder().requests())
                pages += r.name.startsWith(QLatin1String("GET /pages/"));
            return pages == 5;
        },
        5000));
    QStringList expected;
    for (const auto& c : cases) {
        if (*c.violation)
            expected << QString::fromLatin1(c.violation);
    }
    QStringList seen;
    for (const Violation& v : takeViolations()) {
        EXPECT_EQ(v.kind, ViolationKind::BadHttpRequest);
        seen << v.detail;
    }
    // Each is recorded after its answer went out, on the server's threads: in any order.
    seen.sort();
    expected.sort();
    EXPECT_EQ(seen, expected);
}

} // namespace
} // namespace sim::testing
