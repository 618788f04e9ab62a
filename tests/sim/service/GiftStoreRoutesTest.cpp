// The gift store's stand-in pages list their query items in the order they came, escaped, so that
// tests can read from a page what the client asked for; one gift-catalogue method can be made to
// fail while the others answer.

#include "sim/core/World.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"

#include <httplib.h>

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QRegularExpression>
#include <QStringList>

namespace sim::testing {
namespace {

class GiftStoreRoutesTest : public SimFixture
{
};

// Returns the text of each query item in page order, still HTML-escaped because the pattern works
// on the raw body. A page without items and a body of some other kind both give an empty list, so
// callers check the status as well.
QStringList giftStorePageItems(const std::string& body)
{
    QStringList items;
    const QRegularExpression item(
        QStringLiteral("<li class=\"query-item\" data-key=\"[^\"]*\">([^<]*)</li>"));
    auto it = item.globalMatch(QString::fromStdString(body));
    while (it.hasNext())
        items << it.next().captured(1);
    return items;
}

TEST_F(GiftStoreRoutesTest, StorePagesListTheirQueryItemsInOrder)
{
    httplib::Client client("127.0.0.1", sim().httpPort());
    // Values are percent-decoded and then HTML-escaped: %3Cb%3E in the target comes out with the
    // lt and gt entities. The last two rows expect no items for different reasons: one request has
    // no query, while the buy-credits page gets one and does not list it.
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
        // A request that got no answer gives an empty result, and reading its status would be
        // invalid; hence the assertion before the first use.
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
    // Gives the HTTP status, or 0 when no answer came, which matches none of the expected values.
    // The login key in the headers makes each call alice's.
    const auto call = [&](const char* method) {
        const std::string body = std::string(R"({"method":")") + method + R"(","params":[43]})";
        const auto result = client.Post("/ws/mobile/", headers, body, "application/json");
        return result ? result->status : 0;
    };
    EXPECT_EQ(sim().control(QStringLiteral("fail-next"), QStringLiteral("VGiftWS.getVGSelSts 503")),
        QStringLiteral("the next VGiftWS.getVGSelSts request: fail-next"));
    // The order matters. The method with the similar name is called first, while the failure is
    // armed, to show that it neither fails nor uses the failure up. The named method then gets 503
    // once and answers 200 again.
    EXPECT_EQ(call("VGiftWS.getVGCatgSelSts"), 200);
    EXPECT_EQ(call("VGiftWS.getVGSelSts"), 503);
    EXPECT_EQ(call("VGiftWS.getVGSelSts"), 200) << "once";
    // The method name is missing after the dot, so the word is refused instead of arming a failure
    // for the whole service.
    EXPECT_TRUE(
        sim().control(QStringLiteral("fail-next"), QStringLiteral("VGiftWS. 500")).startsWith("error"));
}

// Returns the text between the opening tag of the element with this id and the next tag. A missing
// element and an empty one both give an empty string. The id goes into the pattern as it is, so it
// must hold no characters special to regular expressions.
QString pageElement(const std::string& body, const QString& id)
{
    const QRegularExpression element(QStringLiteral("id=\"%1\"[^>]*>([^<]*)<").arg(id));
    return element.match(QString::fromStdString(body)).captured(1);
}

// The store sells what the catalogue lists to the user of the page's login key: a gift to a user
// goes out with its price taken from the buyer's credits, a gift the credits do not cover is
// refused with the service's text, and a free sticker pack becomes the user's.
TEST_F(GiftStoreRoutesTest, TheStoreSellsGiftsAndGivesStickerPacks)
{
    // The user is read before anything is bought; `alice.credits` is the starting balance for the
    // sums below.
    WorldUser alice;
    ASSERT_TRUE(sim().world().user(world::alice, &alice));
    // Both sides are signed in before the sale, because the gift and the new balance are checked
    // from the events their sessions receive.
    RelayTestClient aliceClient;
    RelayTestClient bob;
    ASSERT_TRUE(aliceClient.connectTo(sim().relayPort()));
    ASSERT_TRUE(aliceClient.startUp());
    ASSERT_TRUE(aliceClient.signIn(QStringLiteral("alice"), QStringLiteral("secret")));
    ASSERT_TRUE(bob.connectTo(sim().relayPort()));
    ASSERT_TRUE(bob.startUp());
    ASSERT_TRUE(bob.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
    const std::string lk = alice.loginKey.toStdString();
    httplib::Client http("127.0.0.1", sim().httpPort());

    const auto page = http.Get(("/pages/vgifts?lk=" + lk + "&ggtid=1&guid=1002&ref=kvvgbtnheader").c_str());
    ASSERT_TRUE(page);
    EXPECT_EQ(pageElement(page->body, QStringLiteral("credits")),
        QStringLiteral("Your credits: %1").arg(alice.credits));
    // The page must offer Send for the gift and carry the recipient from the query into its form;
    // otherwise the sale would not know whom the gift is for.
    EXPECT_TRUE(page->body.find("id=\"send-12\"") != std::string::npos);
    EXPECT_TRUE(page->body.find("name=\"guid\" value=\"1002\"") != std::string::npos);

    // The gid is empty here and left out of the later posts; the recipient is named by guid in
    // both cases.
    auto sent = http.Post("/pages/vgifts/send",
        httplib::Params { { "lk", lk }, { "vgift", "12" }, { "guid", "1002" }, { "gid", "" } });
    ASSERT_TRUE(sent);
    EXPECT_EQ(pageElement(sent->body, QStringLiteral("outcome")), QStringLiteral("Your Rose is on its way."));
    SvrSendVgift gift;
    // The awaited event is the last of the returned batch, so its payload is taken from back(); an
    // empty batch counts as not received.
    const auto toBob = bob.until(Svr_SendVgift);
    ASSERT_FALSE(toBob.empty());
    ASSERT_TRUE(gift.ParseFromString(toBob.back().payload));
    EXPECT_EQ(gift.vgift_id(), 12);
    EXPECT_EQ(gift.sender_uid(), world::alice);
    const auto toAlice = aliceClient.until(Svr_MyInfoUpdate);
    ASSERT_FALSE(toAlice.empty());
    SvrMyInfoUpdate update;
    ASSERT_TRUE(update.ParseFromString(toAlice.back().payload));
    // The Rose costs 100 credits, and the buyer's own session hears the balance that is left.
    EXPECT_EQ(update.credits(), alice.credits - 100);

    // The history of both names the gift's receiver.
    const std::string token = sim().world().imHistoryToken(world::alice).toStdString();
    // The history is asked for with alice's token and the two headers its routes expect; a page
    // request without them is recorded as a violation.
    const auto history = http.Get(
        ("/_brevont/client/v2/im/" + std::to_string(World::conversationKey(world::alice, world::bob))
            + "/history?access_token=" + token)
            .c_str(),
        httplib::Headers { { "client_type", "43" }, { "Content-Type", "application/json" } });
    ASSERT_TRUE(history);
    const QString records = QString::fromStdString(history->body);
    // This is a search in the raw text, so it depends on compact JSON with the keys in just this
    // order. Alice asks, yet the record has to name bob, who received the gift.
    EXPECT_TRUE(
        records.contains(QStringLiteral("\"event\":\"SendVgift\",\"user\":{\"nick\":\"bob\",\"uid\":1002}")))
        << history->body;

    // Cakes until the credits run short: the last is refused and costs nothing.
    int left = alice.credits - 100;
    // `left` is the test's own account of the balance at 500 credits a Cake. From 1250 credits the
    // Rose leaves 1150, two Cakes leave 650 and then 150, and the loop ends with too little for
    // another. The outcome of these sales is not read here; the balance compared further down
    // covers them.
    while (left >= 500) {
        sent = http.Post(
            "/pages/vgifts/send", httplib::Params { { "lk", lk }, { "vgift", "13" }, { "guid", "1002" } });
        ASSERT_TRUE(sent);
        left -= 500;
    }
    sent = http.Post(
        "/pages/vgifts/send", httplib::Params { { "lk", lk }, { "vgift", "13" }, { "guid", "1002" } });
    ASSERT_TRUE(sent);
    EXPECT_EQ(pageElement(sent->body, QStringLiteral("outcome")),
        QStringLiteral("You do not have enough credits to send this gift."));
    // The page is fetched anew. A balance equal to `left` shows both that each Cake in the loop
    // was charged and that the refused one was not.
    const auto again = http.Get(("/pages/vgifts?lk=" + lk + "&guid=1002").c_str());
    ASSERT_TRUE(again);
    EXPECT_EQ(
        pageElement(again->body, QStringLiteral("credits")), QStringLiteral("Your credits: %1").arg(left));

    // The sticker store gives the pack away.
    const auto packs = http.Get(("/pages/vgifts?lk=" + lk + "&prd=stickers").c_str());
    ASSERT_TRUE(packs);
    EXPECT_TRUE(packs->body.find("id=\"get-l\"") != std::string::npos);
    const std::string storeAddress = "/pages/vgifts?lk=" + lk + "&prd=stickers";
    const auto got = http.Post(
        "/pages/stickers/get", httplib::Params { { "lk", lk }, { "id", "l" }, { "back", storeAddress } });
    ASSERT_TRUE(got);
    EXPECT_EQ(pageElement(got->body, QStringLiteral("outcome")), QStringLiteral("Lively is yours."));
    // The store stays until the user leaves it, with the way back to the packs; a pack owned is
    // offered as owned, not to get again.
    EXPECT_EQ(got->body.find("closeWindow"), std::string::npos);
    // The address stands in an attribute, where each ampersand is written as an entity, so the
    // expected text is escaped in the same way before the search.
    EXPECT_NE(got->body.find("id=\"back\" href=\""
                  + QString::fromStdString(storeAddress).toHtmlEscaped().toStdString() + "\""),
        std::string::npos);
    SvrMyInfoUpdate owned;
    bool told = false;
    ReceivedEvent e;
    // Balance updates from the sales above may still be waiting, so events are passed over until
    // one carries pack ids. Comparing the whole value with "l" also says that no other pack is
    // listed. When no further event arrives the loop ends with `told` still false.
    while (!told && aliceClient.next(&e)) {
        if (e.type == Svr_MyInfoUpdate && owned.ParseFromString(e.payload) && owned.has_sticker_pack_ids())
            told = owned.sticker_pack_ids() == "l";
    }
    EXPECT_TRUE(told);
    // The same address is asked for again: the pack's id must have changed from get-l to owned-l,
    // while some other id with the get- prefix remains.
    const auto packsNow = http.Get(storeAddress.c_str());
    ASSERT_TRUE(packsNow);
    EXPECT_EQ(packsNow->body.find("id=\"get-l\""), std::string::npos);
    EXPECT_NE(packsNow->body.find("id=\"owned-l\""), std::string::npos);
    EXPECT_NE(packsNow->body.find("id=\"get-"), std::string::npos) << "the other packs are still to get";
}

// One balance per user: the "myinfo" word, the buy-credits page and the store read and change the
// same one. The store tells of too few credits before any Send, at the price for all recipients;
// the buy-credits page adds only the packs it offers and is marked for the browser to show.
TEST_F(GiftStoreRoutesTest, OneBalanceForTheOwnInformationTheBuyPageAndTheStore)
{
    RelayTestClient aliceClient;
    ASSERT_TRUE(aliceClient.connectTo(sim().relayPort()));
    ASSERT_TRUE(aliceClient.startUp());
    ASSERT_TRUE(aliceClient.signIn(QStringLiteral("alice"), QStringLiteral("secret")));
    WorldUser alice;
    ASSERT_TRUE(sim().world().user(world::alice, &alice));
    const std::string lk = alice.loginKey.toStdString();
    httplib::Client http("127.0.0.1", sim().httpPort());
    // 150 credits lie between the price of a Rose, 100, and that of a Cake, 500, so one page shows
    // both a gift that can be sent and one that cannot.
    ASSERT_FALSE(
        sim().control(QStringLiteral("myinfo"), QStringLiteral("alice credits=150")).startsWith("error"));

    // The shortfall is price times recipients less the balance. For one recipient a Cake lacks 500
    // - 150 = 350. For two, the Roses lack 200 - 150 = 50 and the Cakes 1000 - 150 = 850.
    const struct
    {
        const char* guid;
        const char* shortOfRose; // empty: Send is offered
        const char* shortOfCake;
    } stores[] = {
        { "1002", "", "Not enough credits: you need 350 more." },
        { "1002,1003", "Not enough credits: you need 50 more.", "Not enough credits: you need 850 more." },
    };
    for (const auto& row : stores) {
        SCOPED_TRACE(row.guid);
        const auto page = http.Get(("/pages/vgifts?lk=" + lk + "&guid=" + row.guid).c_str());
        ASSERT_TRUE(page);
        EXPECT_EQ(pageElement(page->body, QStringLiteral("credits")), QStringLiteral("Your credits: 150"));
        // A page without the short-12 element gives an empty string, which is what the first row
        // expects for the Rose.
        EXPECT_EQ(pageElement(page->body, QStringLiteral("short-12")), QLatin1String(row.shortOfRose));
        // The right side is true when the expected text is empty, so Send must be there exactly
        // when nothing is lacking. The Cake is too dear in both rows, and its Send must be missing
        // each time.
        EXPECT_EQ(page->body.find("id=\"send-12\"") != std::string::npos, *row.shortOfRose == 0);
        EXPECT_EQ(pageElement(page->body, QStringLiteral("short-13")), QLatin1String(row.shortOfCake));
        EXPECT_EQ(page->body.find("id=\"send-13\""), std::string::npos);
        EXPECT_NE(page->body.find("id=\"buy-credits\" href=\"/pages/buy_credits_url?lk="), std::string::npos);
    }

    const auto offer = http.Get(("/pages/buy_credits_url?lk=" + lk + "&lang=en").c_str());
    ASSERT_TRUE(offer);
    // This header marks the page as one that waits for the user; the visits at the end of the test
    // check what the browser makes of such a page.
    EXPECT_EQ(offer->get_header_value("X-Sim-Waits-For-User"), "1");
    EXPECT_EQ(pageElement(offer->body, QStringLiteral("credits")), QStringLiteral("Your credits: 150"));
    for (const char* pack : { "buy-500", "buy-1000", "buy-2500" })
        EXPECT_NE(offer->body.find(std::string("id=\"") + pack + "\""), std::string::npos) << pack;

    // The rows build on each other: 150 + 1000 gives 1150, and the refused purchase of 7, which is
    // no pack on offer, must leave that 1150 as it is.
    const struct
    {
        const char* credits;
        const char* outcome;
        int balance;
    } buys[] = {
        { "1000", "1000 credits were added. Your balance is 1150 credits.", 1150 },
        { "7", "This pack of credits is no longer available.", 1150 },
    };
    for (const auto& row : buys) {
        SCOPED_TRACE(row.credits);
        const auto bought = http.Post(
            "/pages/buy_credits/buy", httplib::Params { { "lk", lk }, { "credits", row.credits } });
        ASSERT_TRUE(bought);
        EXPECT_EQ(pageElement(bought->body, QStringLiteral("outcome")), QLatin1String(row.outcome));
        // The balance is read from the store and not from the answer to the purchase, which shows
        // that both pages use the same account.
        const auto store = http.Get(("/pages/vgifts?lk=" + lk + "&guid=1002").c_str());
        ASSERT_TRUE(store);
        EXPECT_EQ(pageElement(store->body, QStringLiteral("credits")),
            QStringLiteral("Your credits: %1").arg(row.balance));
    }
    // Her sessions hear of each change, the purchase's last.
    QVector<int> heard;
    ReceivedEvent e;
    SvrMyInfoUpdate update;
    // Collects each balance alice's session hears, up to the one after the purchase. Updates
    // without credits are skipped, as their default of 0 would look like a balance.
    while (!heard.contains(1150) && aliceClient.next(&e)) {
        if (e.type == Svr_MyInfoUpdate && update.ParseFromString(e.payload) && update.has_credits())
            heard << update.credits();
    }
    // Only the last two values are compared, so earlier updates do no harm. value() gives 0 for an
    // index outside the list, so a list that is too short fails the check instead of reading out
    // of bounds.
    EXPECT_EQ(heard.value(heard.size() - 2), 150);
    EXPECT_EQ(heard.value(heard.size() - 1), 1150);
    // A login key that belongs to nobody still gets a page, with a text that asks for a sign-in,
    // even though 500 is a pack on offer.
    const auto refused
        = http.Post("/pages/buy_credits/buy", httplib::Params { { "lk", "nobody" }, { "credits", "500" } });
    ASSERT_TRUE(refused);
    EXPECT_EQ(pageElement(refused->body, QStringLiteral("outcome")),
        QStringLiteral("Please sign in to buy credits."));

    // The service's browser shows the buy-credits page and only visits the others.
    for (const auto& [page, shown] :
        { std::pair<std::string, bool> { "buy_credits_url", true }, { "support_url", false } }) {
        const std::string url
            = "http://127.0.0.1:" + std::to_string(sim().httpPort()) + "/pages/" + page + "?lk=" + lk;
        const auto visit = http.Post("/sim/browser/visit", "{\"url\":\"" + url + "\"}", "application/json");
        ASSERT_TRUE(visit);
        // The search covers the whole "show" entry with its address, and its result is compared
        // with the flag: the first page must be shown under its own address, the second must not
        // be.
        EXPECT_EQ(visit->body.find("\"show\":\"" + url + "\"") != std::string::npos, shown)
            << page << visit->body;
    }
}

// The daily check-in pays what its card promises into the one balance: alice's fourth day in a row
// 20 credits, a new account's first day 5; a second check-in of the day pays nothing, and undoing
// the day takes its credits back. Her sessions hear of each change.
TEST_F(GiftStoreRoutesTest, ACheckInPaysTheDaysCreditsIntoTheOneBalance)
{
    RelayTestClient aliceClient;
    ASSERT_TRUE(aliceClient.connectTo(sim().relayPort()));
    ASSERT_TRUE(aliceClient.startUp());
    ASSERT_TRUE(aliceClient.signIn(QStringLiteral("alice"), QStringLiteral("secret")));
    WorldUser alice;
    ASSERT_TRUE(sim().world().user(world::alice, &alice));
    // Nora is created during the test and has no relay session; her balance is read through the
    // store page alone.
    WorldUser nora;
    ASSERT_TRUE(
        sim().world().addUser(QStringLiteral("nora_new"), QStringLiteral("nora@example.test"), &nora));
    httplib::Client http("127.0.0.1", sim().httpPort());
    // A request without an answer gives an empty string, which matches no expected text, so the
    // failure shows up in the comparison. `storeCredits` works in the same way.
    const auto checkIn = [&](const WorldUser& user) {
        const auto answer
            = http.Post(("/rewards/api/wallet/streak/checkIn?lk=" + user.loginKey.toStdString()).c_str());
        return answer ? QString::fromStdString(answer->body) : QString();
    };
    const auto storeCredits = [&](const WorldUser& user) {
        const auto page = http.Get(("/pages/vgifts?guid=1002&lk=" + user.loginKey.toStdString()).c_str());
        return page ? pageElement(page->body, QStringLiteral("credits")) : QString();
    };
    // The rows below hold absolute balances, so the starting value is pinned first; a changed
    // fixture then fails here and not in the sums.
    ASSERT_EQ(storeCredits(alice), QStringLiteral("Your credits: 1250"));

    // The order of the rows matters, as the second needs the first to have happened: 1250 + 20 =
    // 1270, then the same day again pays 0 and the streak stays at 4. Nora goes from 0 to 5.
    // Answers are compared as whole strings, so the order of their keys counts too.
    const struct
    {
        const char* name;
        const WorldUser& user;
        QString answer;
    } rows[] = {
        { "alice's fourth day", alice, R"({"dayUnlocked":true,"streak":4,"reward":20,"credits":1270})" },
        { "alice again the same day", alice, R"({"dayUnlocked":true,"streak":4,"reward":0,"credits":1270})" },
        { "a new account's first day", nora, R"({"dayUnlocked":true,"streak":1,"reward":5,"credits":5})" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(checkIn(row.user), row.answer);
    }
    EXPECT_EQ(storeCredits(alice), QStringLiteral("Your credits: 1270"));
    EXPECT_EQ(storeCredits(nora), QStringLiteral("Your credits: 5"));

    // The 2 stands for the accounts whose day was undone, alice and nora; alice's repeated
    // check-in does not add to it.
    EXPECT_EQ(sim().control(QStringLiteral("checkin"), QStringLiteral("again")),
        QStringLiteral("2 check-in(s) of today undone"));
    // Each account loses just what its day had paid: 1270 - 20 = 1250 and 5 - 5 = 0.
    EXPECT_EQ(storeCredits(alice), QStringLiteral("Your credits: 1250"));
    EXPECT_EQ(storeCredits(nora), QStringLiteral("Your credits: 0"));
    // The answer equals the first one in full, so undoing must have set the streak back as well:
    // it counts up to 4 again and not to 5.
    EXPECT_EQ(checkIn(alice), rows[0].answer) << "the day paid once more";

    QVector<int> heard;
    ReceivedEvent e;
    SvrMyInfoUpdate update;
    // Three balances are expected: paid, undone, paid again. A push for the unpaid repeat would
    // put a second 1270 in the middle, and one for nora's account would bring a 5, so either would
    // break the comparison.
    while (heard.size() < 3 && aliceClient.next(&e)) {
        if (e.type == Svr_MyInfoUpdate && update.ParseFromString(e.payload) && update.has_credits())
            heard << update.credits();
    }
    EXPECT_EQ(heard, (QVector<int> { 1270, 1250, 1270 }));
}

// Credits bought from inside the gift store lead back to its gifts, for the same recipients; a
// page to return to that is not a store page of the service itself offers no way back.
TEST_F(GiftStoreRoutesTest, CreditsBoughtFromTheStoreLeadBackToItsGifts)
{
    WorldUser alice;
    ASSERT_TRUE(sim().world().user(world::alice, &alice));
    const std::string lk = alice.loginKey.toStdString();
    httplib::Client http("127.0.0.1", sim().httpPort());
    // With 150 credits the Cake is out of reach at first, so its Send button after the purchase is
    // a real change.
    ASSERT_FALSE(
        sim().control(QStringLiteral("myinfo"), QStringLiteral("alice credits=150")).startsWith("error"));
    // Returns the address of the link with this id, or an empty string without such a link. The
    // pattern needs href right after id. Only the ampersand entity is turned back, which is enough
    // to request the address or compare it.
    const auto linkOf = [](const std::string& body, const QString& id) {
        const QRegularExpression link(QStringLiteral("id=\"%1\" href=\"([^\"]*)\"").arg(id));
        return link.match(QString::fromStdString(body))
            .captured(1)
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    };

    // The name holds an escaped space on purpose: the address travels inside another address and a
    // form field, and has to come back with its %20 unchanged.
    const std::string storeTarget = "/pages/vgifts?lk=" + lk + "&guid=1002&gname=The%20Lounge";
    const auto store = http.Get(storeTarget.c_str());
    ASSERT_TRUE(store);
    const QString buyLink = linkOf(store->body, QStringLiteral("buy-credits"));
    ASSERT_FALSE(buyLink.isEmpty());
    // The link is followed as the page gives it, not built by the test, so a store page that left
    // out the way back would be noticed here.
    const auto offer = http.Get(buyLink.toStdString().c_str());
    ASSERT_TRUE(offer);
    const QRegularExpression backField(QStringLiteral("name=\"back\" value=\"([^\"]*)\""));
    const QString back = backField.match(QString::fromStdString(offer->body))
                             .captured(1)
                             .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    EXPECT_EQ(back, QString::fromStdString(storeTarget)) << "each pack's form carries the store page";

    // The client encodes the form fields itself, so `back` is passed in its plain form.
    const auto bought = http.Post("/pages/buy_credits/buy",
        httplib::Params { { "lk", lk }, { "credits", "500" }, { "back", back.toStdString() } });
    ASSERT_TRUE(bought);
    EXPECT_EQ(pageElement(bought->body, QStringLiteral("back-to-gifts")), QStringLiteral("Back to gifts"));
    EXPECT_EQ(linkOf(bought->body, QStringLiteral("back-to-gifts")), QString::fromStdString(storeTarget));
    EXPECT_EQ(pageElement(bought->body, QStringLiteral("back")), QStringLiteral("Buy more credits"));
    // Following the link shows that it really opens the store: 150 + 500 = 650 credits now cover
    // the 500 for a Cake to the one recipient.
    const auto returned
        = http.Get(linkOf(bought->body, QStringLiteral("back-to-gifts")).toStdString().c_str());
    ASSERT_TRUE(returned);
    EXPECT_NE(returned->body.find("id=\"send-13\""), std::string::npos) << "the Cake is sendable now";
    EXPECT_NE(linkOf(bought->body, QStringLiteral("back")).indexOf(QStringLiteral("&back=")), -1)
        << "buying more keeps the way back";

    // Each address fails in its own way: none at all, another host, another host without a scheme
    // (which begins with a slash like a local path), a script, a local page that is not the store,
    // the store with a fragment, and a path that merely ends like the store's.
    const char* const foreign[]
        = { "", "http://elsewhere.test/pages/vgifts?guid=1002", "//elsewhere.test/pages/vgifts",
              "javascript:alert(1)", "/pages/support_url", "/pages/vgifts#x", "/other/vgifts" };
    for (const char* address : foreign) {
        SCOPED_TRACE(address);
        // The address is encoded so that its ? and # reach the service as part of the value
        // instead of ending or splitting the query.
        const auto page = http.Get(
            ("/pages/buy_credits_url?lk=" + lk + "&back=" + httplib::detail::encode_query_param(address))
                .c_str());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->body.find("name=\"back\""), std::string::npos);
        // The address is also posted straight to the purchase, because a form field can hold
        // values the offer page never gave out. Both routes have to turn it down on their own.
        const auto outcome = http.Post("/pages/buy_credits/buy",
            httplib::Params { { "lk", lk }, { "credits", "500" }, { "back", address } });
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->body.find("back-to-gifts"), std::string::npos);
        // The usual link to buy more must still be there, which tells a page without a way back
        // apart from an error page.
        EXPECT_EQ(pageElement(outcome->body, QStringLiteral("back")), QStringLiteral("Buy more credits"));
    }
}

} // namespace
} // namespace sim::testing
