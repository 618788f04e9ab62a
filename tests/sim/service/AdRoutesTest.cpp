// The simulated ad configuration in each mode of the "ads" control word, and the ad page that
// shows its query with a web link and a click on the house-ad marker host.

#include "sim/core/Recorder.h"
#include "tests/support/sim/SimFixture.h"

#include <httplib.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace sim::testing {
namespace {

class AdRoutesTest : public SimFixture
{
protected:
    httplib::Result getAd(const std::string& target)
    {
        httplib::Client client("127.0.0.1", sim().httpPort());
        return client.Get(target.c_str());
    }
};

TEST_F(AdRoutesTest, ConfigurationFollowsTheMode)
{
    struct Row
    {
        const char* mode;
        int status;
        bool json;
        bool hasAds;
        bool hasAdult;
        bool hasUrl;
        bool hasRotation;
        int rotation;
    };
    const Row rows[] = { { "ok", 200, true, true, true, true, true, 30000 },
        { "fail", 500, false, false, false, false, false, 0 },
        { "notjson", 200, false, false, false, false, false, 0 },
        { "badformat", 200, true, false, false, false, false, 0 },
        { "noadult", 200, true, true, false, true, true, 30000 },
        { "norotation", 200, true, true, true, true, false, 0 },
        { "nourl", 200, true, true, true, false, true, 30000 },
        { "rotation0", 200, true, true, true, true, true, 0 } };
    for (const Row& row : rows) {
        ASSERT_FALSE(sim().control(QStringLiteral("ads"), QLatin1String(row.mode)).startsWith("error:"));
        const auto result = getAd("/ads/config.json");
        ASSERT_TRUE(result) << row.mode;
        EXPECT_EQ(result->status, row.status) << row.mode;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(result->body));
        EXPECT_EQ(document.isObject(), row.json) << row.mode;
        const QJsonValue ads = document.object().value("ads");
        EXPECT_EQ(ads.isObject(), row.hasAds) << row.mode;
        if (!ads.isObject())
            continue;
        EXPECT_EQ(ads.toObject().contains("adult"), row.hasAdult) << row.mode;
        const QJsonObject banner = ads.toObject().value("hor_728").toObject();
        EXPECT_EQ(banner.contains("url"), row.hasUrl) << row.mode;
        EXPECT_EQ(banner.contains("rotation_ms"), row.hasRotation) << row.mode;
        EXPECT_EQ(banner.value("rotation_ms").toInt(), row.rotation) << row.mode;
        if (row.hasUrl) {
            EXPECT_TRUE(banner.value("url").toString().endsWith(
                "/pages/ad?kind=1&nick=[NICKNAME]&bn=[CLIENT_BUILD]&ct=[CLIENT_TYPE]"))
                << banner.value("url").toString().toStdString();
        }
    }
    EXPECT_TRUE(sim().control(QStringLiteral("ads"), QStringLiteral("sometimes")).startsWith("error:"));
}

TEST_F(AdRoutesTest, AdPageShowsItsQueryEscaped)
{
    const auto result = getAd("/pages/ad?kind=2&nick=a%26b%3Cx%3E&bn=1.2.3.4&ct=43");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    const std::string& page = result->body;
    EXPECT_NE(page.find("<td id=\"nick\">a&amp;b&lt;x&gt;</td>"), std::string::npos) << page;
    EXPECT_NE(page.find("<td id=\"ct\">43</td>"), std::string::npos);
    EXPECT_NE(page.find("href=\"https://ads.test/x\""), std::string::npos);
    EXPECT_NE(page.find("window.open('http://housead.invalid/')"), std::string::npos);
    // The service records a request once its answer is out: the client may read it first.
    QStringList summaries;
    (void)QTest::qWaitFor(
        [&] {
            summaries.clear();
            for (const sim::RecordedRequest& request : sim().recorder().requests()) {
                if (request.name == QLatin1String("GET /pages/ad"))
                    summaries << request.summary;
            }
            return !summaries.isEmpty();
        },
        5000);
    EXPECT_EQ(summaries, QStringList { QStringLiteral("status 200 bn=1.2.3.4&ct=43&kind=2&nick=a&b<x>") })
        << "recorded with its query";
}

} // namespace
} // namespace sim::testing
