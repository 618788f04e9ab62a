// The gift store's stand-in pages list their query items in the order they came, escaped, so that
// tests can read from a page what the client asked for; one gift-catalogue method can be made to
// fail while the others answer.

#include "sim/core/World.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include <httplib.h>

#include <QRegularExpression>
#include <QStringList>

namespace sim::testing {
namespace {

class GiftStoreRoutesTest : public SimFixture
{
};

QStringList giftStorePageItems(const std::string& body)
{
    QStringList items;
    const QRegularExpression item(QStringLiteral("<li class=\"query-item\" data-key=\"[^\"]*\">([^<]*)</li>"));
    auto it = item.globalMatch(QString::fromStdString(body));
    while (it.hasNext())
        items << it.next().captured(1);
    return items;
}

TEST_F(GiftStoreRoutesTest, StorePagesListTheirQueryItemsInOrder)
{
    httplib::Client client("127.0.0.1", sim().httpPort());
    const struct
    {
        const char* target;
        QStringList items;
    } cases[] = {
        { "/pages/vgifts?gid=12&ggtid=3&gname=Rose&guid=1002,1003&ref=kvvgbtnheader",
            { "gid = 12", "ggtid = 3", "gname = Rose", "guid = 1002,1003", "ref = kvvgbtnheader" } },
        { "/pages/get_sticker_self?ref=x&id=p", { "ref = x", "id = p" } },
        { "/pages/received_vgift_info?msg=%3Cb%3Ehi%20there%3C%2Fb%3E&id=7",
            { "msg = &lt;b&gt;hi there&lt;/b&gt;", "id = 7" } },
        { "/pages/vgifts", {} },
        { "/pages/buy_credits_url?ref=a", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const auto result = client.Get(c.target);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(giftStorePageItems(result->body), c.items);
    }
}

TEST_F(GiftStoreRoutesTest, OneCatalogueMethodFailsOnce)
{
    WorldUser alice;
    ASSERT_TRUE(sim().world().user(world::alice, &alice));
    httplib::Client client("127.0.0.1", sim().httpPort());
    const httplib::Headers headers { { "lk", alice.loginKey.toStdString() } };
    const auto call = [&](const char* method) {
        const std::string body = std::string(R"({"method":")") + method + R"(","params":[43]})";
        const auto result = client.Post("/ws/mobile/", headers, body, "application/json");
        return result ? result->status : 0;
    };
    EXPECT_EQ(sim().control(QStringLiteral("fail-next"), QStringLiteral("VGiftWS.getVGSelSts 503")),
        QStringLiteral("the next VGiftWS.getVGSelSts request: fail-next"));
    EXPECT_EQ(call("VGiftWS.getVGCatgSelSts"), 200);
    EXPECT_EQ(call("VGiftWS.getVGSelSts"), 503);
    EXPECT_EQ(call("VGiftWS.getVGSelSts"), 200) << "once";
    EXPECT_TRUE(sim().control(QStringLiteral("fail-next"), QStringLiteral("VGiftWS. 500")).startsWith("error"));
}

} // namespace
} // namespace sim::testing
