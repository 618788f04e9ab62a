#include "sim/core/PageService.h"

#include "sim/core/GiftStore.h"
#include "sim/core/ServiceClock.h"
#include "sim/core/World.h"

#include <httplib.h>

#include <QDate>
#include <QHash>
#include <QPair>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>

namespace sim {

// One user's daily check-ins: how many days in a row, and the last day checked in.
struct CheckInRecord
{
    int days = 0;
    QDate last;
    // Credits paid for the day `last`, given back when that check-in is undone.
    int paid = 0;
};

// The credits of each day of a week of check-ins; the eighth day starts the week again.
constexpr int kCheckInRewards[] = { 5, 10, 15, 20, 25, 30, 50 };

// What the next check-in pays after `days` days in a row.
int checkInReward(int days)
{
    return kCheckInRewards[days % int(std::size(kCheckInRewards))];
}

class PageServicePrivate
{
public:
    explicit PageServicePrivate(const World& w)
        : world(w)
    {
    }

    const World& world;
    std::mutex mutex;
    QString checkInMode = QStringLiteral("locked");
    StoreActions store;
    // By uid, from the world's streak when the user is first asked about.
    QHash<int, CheckInRecord> checkIns;

    StoreActions storeActions()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return store;
    }

    // The signed-in user of a login key; 0 for none.
    int uidOfKey(const std::string& key) const
    {
        const QString k = QString::fromStdString(key);
        if (k.isEmpty())
            return 0;
        for (const WorldUser& user : world.users()) {
            if (user.loginKey == k)
                return user.uid;
        }
        return 0;
    }

    // The user's check-ins as of today; a day missed breaks the streak. Called with `mutex` held.
    CheckInRecord& checkInOf(int uid)
    {
        const QDate today = serviceDate();
        auto it = checkIns.find(uid);
        if (it == checkIns.end()) {
            CheckInRecord record;
            WorldUser user;
            if (world.user(uid, &user) && user.checkInStreak > 0) {
                record.days = user.checkInStreak;
                record.last = today.addDays(-1);
            }
            it = checkIns.insert(uid, record);
        }
        if (it->last.isValid() && it->last < today.addDays(-1))
            *it = CheckInRecord();
        return *it;
    }
};

namespace {

const QStringList& checkInModes()
{
    static const QStringList modes { QStringLiteral("locked"), QStringLiteral("unlocked"),
        QStringLiteral("absent"), QStringLiteral("500") };
    return modes;
}

// With "?calls=joinRoom:5001,showIMChatLog:1002,refresh" a page calls its bridge once the client
// has bound it (the client's bootstrap script sets window.QtBridge): each call in turn, a numeric
// argument as a number. The script reads the query itself, so nothing of it enters the markup.
const char* const pageBridgeCalls = R"(<script>
(function () {
  var calls = new URLSearchParams(location.search).get("calls");
  if (!calls) return;
  var tries = 0;
  function run() {
    var bridge = window.QtBridge;
    if (!bridge || typeof bridge !== "object") {
      if (++tries < 400) setTimeout(run, 50);
      return;
    }
    calls.split(",").forEach(function (call) {
      var colon = call.indexOf(":");
      var method = colon < 0 ? call : call.slice(0, colon);
      var args = colon < 0 ? [] : [call.slice(colon + 1)];
      args = args.map(function (v) { return /^-?[0-9]+$/.test(v) ? Number(v) : v; });
      if (typeof bridge[method] === "function") bridge[method].apply(bridge, args);
    });
    document.title = "called";
  }
  run();
})();
</script>)";

// One page for every key; the name is from the path's own character set, so it is safe in HTML.
std::string genericPage(const std::string& name)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + name
        + "</title></head><body style=\"font-family:sans-serif;margin:24px;color:#333\"><h1>" + name
        + "</h1><p>A page of the simulated service.</p>" + pageBridgeCalls + "</body></html>";
}

// The check-in card's page, sized for the card (348 x 375): the user's streak, the week's
// rewards and a button that checks the day in with the service, after which the service answers
// the day as unlocked. The page is the card's left part: the client draws the close button's
// column beside it in the same white, so its right corners are square.
const char* const dailyCheckInPageTemplate
    = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Daily Check-in</title>
<style>html{background:transparent;height:100%}
body{font-family:Roboto,"Helvetica Neue",Arial,sans-serif;margin:0;height:100%;box-sizing:border-box;
padding:22px 6px 20px 20px;color:#333;background:#fff;border-radius:6px 0 0 6px;overflow:hidden;
display:flex;flex-direction:column}
h1{font-size:22px;font-weight:500;margin:0 0 4px}#streak{font-size:13px;color:#ff8400;font-weight:500;margin:0 0 10px}
p{margin:0 0 14px;font-size:13px;line-height:1.35}
.days{display:grid;grid-template-columns:repeat(4,1fr);gap:6px;margin-bottom:14px}
.day{height:52px;border-radius:6px;background:#eef3f6;font-size:11px;display:flex;flex-direction:column;
align-items:center;justify-content:center;gap:3px}.day b{font-size:14px;font-weight:500}
.day.done{background:#5ebaf9;color:#fff}.day.today{box-shadow:inset 0 0 0 2px #ff8400}
#reward{font-size:13px;margin:0}
button{font:inherit;font-size:15px;font-weight:500;margin-top:auto;width:100%;height:40px;border:0;
border-radius:20px;background:#ff8400;color:#fff;cursor:pointer}
button:disabled{background:#9ab;cursor:default}</style></head><body>
<h1>Daily Check-in</h1><div id="streak"></div><p id="text">Check in every day to keep your streak and earn rewards.</p>
<div class="days" id="days"></div><p id="reward"></p><button id="go">Check In</button>
<script>
var streak = @STREAK@, checkedIn = @CHECKED_IN@, paid = null;
var rewards = [@REWARDS@];
function draw() {
  var days = document.getElementById("days"); days.innerHTML = "";
  var done = checkedIn ? (streak - 1) % 7 + 1 : streak % 7, today = checkedIn ? -1 : done;
  for (var i = 0; i < 7; ++i) {
    var d = document.createElement("div");
    d.className = "day" + (i < done ? " done" : "") + (i === today ? " today" : "");
    var n = document.createElement("span"); n.textContent = "Day " + (i + 1);
    var r = document.createElement("b"); r.textContent = "+" + rewards[i];
    d.appendChild(n); d.appendChild(r); days.appendChild(d);
  }
  document.getElementById("streak").textContent = streak + (streak === 1 ? " day" : " days") + " in a row";
  document.getElementById("reward").textContent = checkedIn
    ? "Come back tomorrow for " + rewards[streak % 7] + " credits."
    : "Today's reward: " + rewards[streak % 7] + " credits.";
  if (checkedIn) {
    document.getElementById("text").textContent = paid
      ? "Checked in! +" + paid.reward + " credits: your balance is " + paid.credits + " credits."
      : "Checked in! See you tomorrow.";
    document.getElementById("go").disabled = true;
    document.getElementById("go").textContent = "Checked In";
  }
}
draw();
document.getElementById("go").onclick = function () {
  var key = new URLSearchParams(location.search).get("lk") || "";
  fetch("/rewards/api/wallet/streak/checkIn?lk=" + encodeURIComponent(key), { method: "POST" }).then(function (r) {
    if (!r.ok) { document.getElementById("text").textContent = "Check-in failed, try again later."; return; }
    return r.json().then(function (answer) {
      streak = answer.streak; checkedIn = true;
      if (answer.reward) paid = answer;
      draw();
    });
  });
};
</script></body></html>)";

// The card's page for one user: numbers only go into the script.
std::string dailyCheckInPage(int days, bool checkedIn)
{
    std::string page = dailyCheckInPageTemplate;
    const auto put = [&page](const std::string& name, const std::string& value) {
        page.replace(page.find(name), name.size(), value);
    };
    put("@STREAK@", std::to_string(days));
    put("@CHECKED_IN@", checkedIn ? "true" : "false");
    std::string rewards;
    for (int credits : kCheckInRewards)
        rewards += (rewards.empty() ? "" : ",") + std::to_string(credits);
    put("@REWARDS@", rewards);
    return page;
}

// The mini-profile and its foreign twin: one button per call of "QtBridge" (each records its
// call in window.__calls) and a link to the same page on the other loopback host, which is
// another site for the client. The shown ids come from the query as text, never as markup.
const char* const profilePageBody = R"(<h1 id="heading">Mini profile</h1>
<p id="who"></p>
<p id="bridge">Waiting for QtBridge...</p>
<div id="buttons" style="display:flex;flex-wrap:wrap;gap:8px;max-width:420px">
<button id="relative" data-call="openHyperlink" data-arg="other?x=1">Relative link</button>
<button id="plain" data-call="openHyperlink" data-arg="https://example.invalid/">Link</button>
<button id="embedded" data-call="openHyperlinkEmbedded" data-arg="https://example.invalid/embedded">Embedded link</button>
<button id="nosson" data-call="openHyperlinkNoSson" data-arg="https://example.invalid/nosson">Link without sign-on</button>
<button id="embeddednosson" data-call="openHyperlinkEmbeddedNoSson" data-arg="https://example.invalid/embedded-nosson">Embedded link without sign-on</button>
<button id="refresh" data-call="refresh">Reload</button>
<button id="join" data-call="joinRoom" data-arg="5001">Join room 5001</button>
<button id="chat" data-call="showIMChatLog" data-arg="1002">Back to the chat</button>
</div>
<p><a id="elsewhere" href="#">The same page on another site</a></p>
<script>
(function () {
  var query = new URLSearchParams(location.search);
  window.__calls = [];
  document.getElementById("who").textContent = "User " + (query.get("Uid") || "?") + ", seen by " + (query.get("myUid") || "?");
  var other = location.hostname === "127.0.0.1" ? "localhost" : "127.0.0.1";
  var twin = location.pathname.indexOf("/pages/foreign") === 0 ? "/pages/user_miniprofile_url" : "/pages/foreign";
  document.getElementById("elsewhere").href = location.protocol + "//" + other + ":" + location.port + twin + location.search;
  Array.prototype.forEach.call(document.querySelectorAll("button[data-call]"), function (button) {
    button.addEventListener("click", function () {
      var bridge = window.QtBridge;
      var method = button.getAttribute("data-call");
      var arg = button.getAttribute("data-arg");
      if (!bridge || typeof bridge[method] !== "function") return;
      if (arg === null) bridge[method]();
      else bridge[method](/^[0-9]+$/.test(arg) ? Number(arg) : arg);
      window.__calls.push(method);
    });
  });
  var tries = 0;
  (function wait() {
    if (window.QtBridge && typeof window.QtBridge === "object") {
      document.getElementById("bridge").textContent = "QtBridge is ready.";
      window.__bridgeReady = true;
    } else if (++tries < 400) {
      setTimeout(wait, 50);
    }
  })();
})();
</script>)";

std::string profilePage(const std::string& name)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + name
        + "</title></head><body style=\"font-family:sans-serif;margin:24px;color:#333\">" + profilePageBody
        + pageBridgeCalls + "</body></html>";
}

bool isProfilePage(const std::string& name)
{
    return name == "user_miniprofile_url" || name == "foreign";
}

// The query items of a page address, in the order they came.
QVector<QPair<QString, QString>> queryItems(const std::string& target)
{
    const std::string::size_type mark = target.find('?');
    const QStringList items = mark == std::string::npos
        ? QStringList()
        : QString::fromStdString(target.substr(mark + 1)).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    QVector<QPair<QString, QString>> out;
    for (const QString& item : items) {
        out.push_back({ QUrl::fromPercentEncoding(item.section(QLatin1Char('='), 0, 0).toUtf8()),
            QUrl::fromPercentEncoding(item.section(QLatin1Char('='), 1).toUtf8().replace('+', ' ')) });
    }
    return out;
}

QString queryValue(const QVector<QPair<QString, QString>>& items, const QString& key)
{
    for (const auto& item : items) {
        if (item.first == key)
            return item.second;
    }
    return QString();
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString hiddenField(const QString& name, const QString& value)
{
    return QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">").arg(name, escaped(value));
}

bool isStorePage(const std::string& name)
{
    return name == "vgifts" || name == "get_sticker_self" || name == "received_vgift_info";
}

// The store page a purchase of credits returns to: only a store page of this service, given as
// its path and query; anything else (another site, another scheme, another page) is none.
QString storeReturnAddress(const QString& back)
{
    const QUrl url(back, QUrl::StrictMode);
    const QString prefix = QStringLiteral("/pages/");
    if (!url.isValid() || !url.scheme().isEmpty() || !url.authority().isEmpty() || !url.fragment().isEmpty()
        || !url.path().startsWith(prefix) || !isStorePage(url.path().mid(prefix.size()).toStdString())) {
        return QString();
    }
    return url.toString(QUrl::FullyEncoded);
}

// The buy-credits page for the user of the login key, with the store page to return to when
// there is one.
QString buyCreditsAddress(const QString& lk, const QString& back)
{
    QString address
        = QStringLiteral("/pages/buy_credits_url?lk=") + QString::fromLatin1(QUrl::toPercentEncoding(lk));
    const QString store = storeReturnAddress(back);
    if (!store.isEmpty())
        address += QStringLiteral("&back=") + QString::fromLatin1(QUrl::toPercentEncoding(store));
    return address;
}

const char* const storeStyle = "<style>body{font-family:sans-serif;margin:24px;color:#333}"
                               "li.item{margin:6px 0}li.item form{display:inline;margin-left:12px}"
                               "li.item .short{margin-left:12px;color:#b03a2e}"
                               "li.item .owned{margin-left:12px;color:#2e7d32}"
                               "#outcome{font-size:18px}</style>";

// The gift store's stand-in: its query items in the order they came (tests read them), then what it
// sells to the signed-in user of "lk": the catalogue's gifts for the recipients the address names,
// or the free sticker packs.
std::string storePage(const std::string& name, const std::string& target, const StoreActions& actions)
{
    const auto items = queryItems(target);
    QString list;
    for (const auto& item : items) {
        list += QStringLiteral("<li class=\"query-item\" data-key=\"%1\">%1 = %2</li>")
                    .arg(escaped(item.first), escaped(item.second));
    }
    const QString lk = queryValue(items, QStringLiteral("lk"));
    const std::optional<int> credits = actions.credits ? actions.credits(lk) : std::nullopt;
    QString shop;
    const bool stickers
        = name == "get_sticker_self" || queryValue(items, QStringLiteral("prd")) == QLatin1String("stickers");
    if (!credits) {
        shop = QStringLiteral("<p id=\"signed-out\">Sign in to shop.</p>");
    } else if (stickers) {
        const QString only = name == "get_sticker_self" ? queryValue(items, QStringLiteral("id")) : QString();
        const QStringList owned = actions.ownedPacks ? actions.ownedPacks(lk) : QStringList();
        // Back here after a pack was got, to these packs.
        const QString back = hiddenField(QStringLiteral("back"), QString::fromStdString(target));
        shop = QStringLiteral("<h2>Sticker packs</h2><ul id=\"packs\">");
        for (const StorePack& pack : storePacks()) {
            if (!only.isEmpty() && pack.id != only)
                continue;
            // A pack the user has is shown as such, with nothing to get.
            const QString action = owned.contains(pack.id)
                ? QStringLiteral("<span class=\"owned\" id=\"owned-%1\">Owned</span>").arg(escaped(pack.id))
                : QStringLiteral("<form method=\"post\" action=\"/pages/stickers/get\">%2%3%4"
                                 "<button type=\"submit\" id=\"get-%1\">Get</button></form>")
                      .arg(escaped(pack.id), hiddenField(QStringLiteral("lk"), lk),
                          hiddenField(QStringLiteral("id"), pack.id), back);
            shop += QStringLiteral("<li class=\"item pack\" data-id=\"%1\">%2 (free)%3</li>")
                        .arg(escaped(pack.id), escaped(pack.name), action);
        }
        shop += QStringLiteral("</ul>");
    } else {
        // A reply goes back to the sender of the gift received; otherwise to the users of "guid"
        // ("-99": the room of "gid").
        const bool reply = name == "received_vgift_info";
        const QString users
            = reply ? queryValue(items, QStringLiteral("suid")) : queryValue(items, QStringLiteral("guid"));
        const QString group = reply ? QString() : queryValue(items, QStringLiteral("gid"));
        // One gift for each user named, as the purchase charges it.
        int receivers = 0;
        for (const QString& word : users.split(QLatin1Char(','), Qt::SkipEmptyParts))
            receivers += word.trimmed().toInt() > 0 ? 1 : 0;
        receivers = std::max(receivers, 1);
        shop = QStringLiteral(
            "<h2>Gifts</h2><p id=\"credits\" data-credits=\"%1\">Your credits: %1</p><ul id=\"gifts\">")
                   .arg(*credits);
        bool short_ = false;
        for (const StoreGift& gift : storeGifts()) {
            const int price = gift.credits * receivers;
            // Too few credits are told before Send, beside the gift, with the way to get more.
            const QString action = price > *credits
                ? QStringLiteral(
                    "<span class=\"short\" id=\"short-%1\">Not enough credits: you need %2 more.</span>")
                      .arg(gift.id)
                      .arg(price - *credits)
                : QStringLiteral("<form method=\"post\" action=\"/pages/vgifts/send\">%1%2%3%4"
                                 "<button type=\"submit\" id=\"send-%5\">Send</button></form>")
                      .arg(hiddenField(QStringLiteral("lk"), lk),
                          hiddenField(QStringLiteral("vgift"), QString::number(gift.id)),
                          hiddenField(QStringLiteral("guid"), users),
                          hiddenField(QStringLiteral("gid"), group))
                      .arg(gift.id);
            short_ = short_ || price > *credits;
            shop += QStringLiteral("<li class=\"item gift\" data-id=\"%1\">%2, %3 credits%4</li>")
                        .arg(gift.id)
                        .arg(escaped(gift.name))
                        .arg(price)
                        .arg(action);
        }
        shop += QStringLiteral("</ul>");
        if (short_) {
            // The purchase leads back to this page, to the same recipients.
            shop += QStringLiteral("<p><a id=\"buy-credits\" href=\"%1\">Buy credits</a></p>")
                        .arg(escaped(buyCreditsAddress(lk, QString::fromStdString(target))));
        }
    }
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + name + "</title>" + storeStyle
        + "</head><body><h1>" + name + "</h1><p>The gift store of the simulated service.</p><ol id=\"query\">"
        + list.toStdString() + "</ol>" + shop.toStdString() + "</body></html>";
}

// The buy-credits page: the balance and the packs of credits, each bought with one click (a
// stand-in purchase: nothing is charged). Browsers show it to the user (see the marking header).
std::string buyCreditsPage(const std::string& target, const StoreActions& actions)
{
    const auto items = queryItems(target);
    const QString lk = queryValue(items, QStringLiteral("lk"));
    const QString back = storeReturnAddress(queryValue(items, QStringLiteral("back")));
    const std::optional<int> credits = actions.credits ? actions.credits(lk) : std::nullopt;
    QString body;
    if (!credits) {
        body = QStringLiteral("<p id=\"signed-out\">Sign in to buy credits.</p>");
    } else {
        body = QStringLiteral("<p id=\"credits\" data-credits=\"%1\">Your credits: %1</p><ul id=\"packs\">")
                   .arg(*credits);
        for (const CreditPack& pack : creditPacks()) {
            body += QStringLiteral("<li class=\"item credits\" data-credits=\"%1\">%1 credits for %2"
                                   "<form method=\"post\" action=\"/pages/buy_credits/buy\">%3%4%5"
                                   "<button type=\"submit\" id=\"buy-%1\">Buy</button></form></li>")
                        .arg(pack.credits)
                        .arg(escaped(pack.price), hiddenField(QStringLiteral("lk"), lk),
                            hiddenField(QStringLiteral("credits"), QString::number(pack.credits)),
                            back.isEmpty() ? QString() : hiddenField(QStringLiteral("back"), back));
        }
        body += QStringLiteral(
            "</ul><p class=\"note\">A purchase of the simulated service: nothing is charged.</p>");
    }
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Buy Credits</title>"
        + std::string(storeStyle) + "</head><body><h1>Buy Credits</h1>" + body.toStdString()
        + "</body></html>";
}

// What a purchase came to: the service's text, and once it went through, the store window closes
// itself through the client's bridge when the page has one.
std::string storeOutcomePage(const QString& text, bool done, const QString& back = QString())
{
    // Where the page leads back to the store, the user goes on there or closes it: the store does
    // not vanish by itself under a click on its way.
    const QString close = !back.isEmpty()
        ? QStringLiteral("<p><a id=\"back\" href=\"%1\">Back to the sticker packs</a></p>").arg(escaped(back))
        : done
        ? QStringLiteral("<script>setTimeout(function () {"
                         " if (window.QtBridge && typeof QtBridge.closeWindow === \"function\")"
                         " QtBridge.closeWindow(); }, 1500);</script>")
        : QStringLiteral("<p><a id=\"back\" href=\"javascript:history.back()\">Back to the store</a></p>");
    return QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>%2</head><body>"
        "<p id=\"outcome\" data-done=\"%3\">%4</p>%5</body></html>")
        .arg(done ? QStringLiteral("done") : QStringLiteral("refused"), QLatin1String(storeStyle),
            done ? QStringLiteral("1") : QStringLiteral("0"), escaped(text), close)
        .toStdString();
}

} // namespace

PageService::PageService(const World& world)
    : d(std::make_unique<PageServicePrivate>(world))
{
}

PageService::~PageService() = default;

void PageService::installRoutes(httplib::Server& server)
{
    server.Get(R"(/pages/([A-Za-z0-9_]+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1].str();
        if (name == "buy_credits_url") {
            // A page the user acts on: the service's browser shows it instead of only visiting it.
            res.set_header(kPageWaitsForUserHeader, "1");
            res.set_content(buyCreditsPage(req.target, d->storeActions()), "text/html; charset=utf-8");
            return;
        }
        std::string page;
        if (isStorePage(name)) {
            page = storePage(name, req.target, d->storeActions());
        } else if (isProfilePage(name)) {
            page = profilePage(name);
        } else if (name == "daily_check_in_page_url") {
            // The streak of whoever the key signs in; nobody's is none.
            const int uid = d->uidOfKey(req.get_param_value("lk"));
            std::lock_guard<std::mutex> lock(d->mutex);
            const CheckInRecord record = uid ? d->checkInOf(uid) : CheckInRecord();
            page = dailyCheckInPage(record.days, record.last == serviceDate());
        } else {
            page = genericPage(name);
        }
        res.set_content(page, "text/html; charset=utf-8");
    });
    // The card's button: the user's day is checked in and its reward paid into the one balance,
    // so the next question finds the day unlocked. A second check-in of the day pays nothing.
    server.Post(
        "/rewards/api/wallet/streak/checkIn", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string key = req.get_param_value("lk");
            const int uid = d->uidOfKey(key);
            if (!uid) {
                res.status = 401;
                res.set_content("{}", "application/json");
                return;
            }
            int days = 0;
            int reward = 0;
            StoreActions actions;
            {
                std::lock_guard<std::mutex> lock(d->mutex);
                CheckInRecord& record = d->checkInOf(uid);
                const QDate today = serviceDate();
                if (record.last != today) {
                    reward = checkInReward(record.days);
                    record.days += 1;
                    record.last = today;
                    record.paid = reward;
                }
                days = record.days;
                actions = d->store;
            }
            std::optional<int> balance;
            if (reward > 0 && actions.reward)
                balance = actions.reward(QString::fromStdString(key), reward);
            else if (actions.credits)
                balance = actions.credits(QString::fromStdString(key));
            std::string answer = "{\"dayUnlocked\":true,\"streak\":" + std::to_string(days)
                + ",\"reward\":" + std::to_string(reward);
            if (balance)
                answer += ",\"credits\":" + std::to_string(*balance);
            res.set_content(answer + "}", "application/json");
        });
    server.Post("/pages/vgifts/send", [this](const httplib::Request& req, httplib::Response& res) {
        const StoreActions actions = d->storeActions();
        QVector<int> users;
        for (const QString& word :
            QString::fromStdString(req.get_param_value("guid")).split(QLatin1Char(','))) {
            bool ok = false;
            const int uid = word.trimmed().toInt(&ok);
            if (ok && uid > 0)
                users.push_back(uid);
        }
        bool sent = false;
        const QString text = actions.buyGift
            ? actions.buyGift(QString::fromStdString(req.get_param_value("lk")),
                QString::fromStdString(req.get_param_value("vgift")).toInt(), users,
                QString::fromStdString(req.get_param_value("gid")).toInt(), &sent)
            : QStringLiteral("The store is closed.");
        res.set_content(storeOutcomePage(text, sent), "text/html; charset=utf-8");
    });
    server.Post("/pages/buy_credits/buy", [this](const httplib::Request& req, httplib::Response& res) {
        const StoreActions actions = d->storeActions();
        bool bought = false;
        const QString lk = QString::fromStdString(req.get_param_value("lk"));
        const QString text = actions.buyCredits
            ? actions.buyCredits(lk, QString::fromStdString(req.get_param_value("credits")).toInt(), &bought)
            : QStringLiteral("The store is closed.");
        // Bought from inside the gift store: first the way back to its gifts.
        const QString store = storeReturnAddress(QString::fromStdString(req.get_param_value("back")));
        QString back = store.isEmpty()
            ? QString()
            : QStringLiteral("<p><a id=\"back-to-gifts\" href=\"%1\">Back to gifts</a></p>")
                  .arg(escaped(store));
        back += QStringLiteral("<p><a id=\"back\" href=\"%1\">Buy more credits</a></p>")
                    .arg(escaped(buyCreditsAddress(lk, store)));
        res.set_content(
            QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>%2</head>"
                           "<body><p id=\"outcome\" data-done=\"%3\">%4</p>%5</body></html>")
                .arg(bought ? QStringLiteral("done") : QStringLiteral("refused"), QLatin1String(storeStyle),
                    bought ? QStringLiteral("1") : QStringLiteral("0"), escaped(text), back)
                .toStdString(),
            "text/html; charset=utf-8");
    });
    server.Post("/pages/stickers/get", [this](const httplib::Request& req, httplib::Response& res) {
        const StoreActions actions = d->storeActions();
        bool owned = false;
        const QString text = actions.getPack
            ? actions.getPack(QString::fromStdString(req.get_param_value("lk")),
                QString::fromStdString(req.get_param_value("id")), &owned)
            : QStringLiteral("The store is closed.");
        res.set_content(storeOutcomePage(text, owned,
                            storeReturnAddress(QString::fromStdString(req.get_param_value("back")))),
            "text/html; charset=utf-8");
    });
    server.Get("/rewards/api/wallet/streak/dailyCheckIn",
        [this](const httplib::Request& req, httplib::Response& res) {
            const int uid = d->uidOfKey(req.get_param_value("lk"));
            QString mode;
            bool checkedIn = false;
            {
                std::lock_guard<std::mutex> lock(d->mutex);
                mode = d->checkInMode;
                if (uid)
                    checkedIn = d->checkInOf(uid).last == serviceDate();
            }
            // The answer is for a signed-in user only.
            if (!uid) {
                res.status = 401;
                res.set_content("{}", "application/json");
            } else if (mode == QLatin1String("500")) {
                res.status = 500;
                res.set_content(R"({"error":"simulated failure"})", "application/json");
            } else if (mode == QLatin1String("unlocked") || checkedIn) {
                res.set_content(R"({"dayUnlocked":true})", "application/json");
            } else if (mode == QLatin1String("absent")) {
                res.set_content("{}", "application/json");
            } else {
                res.set_content(R"({"dayUnlocked":false})", "application/json");
            }
        });
}

void PageService::setStoreActions(StoreActions actions)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->store = std::move(actions);
}

QString PageService::setCheckInMode(const QString& mode)
{
    const QString m = mode.trimmed();
    if (m == QLatin1String("again")) {
        // Today's check-ins are undone with their rewards (the streaks stay), so the card can be
        // walked once more.
        QVector<QPair<int, int>> refunds;
        StoreActions actions;
        {
            std::lock_guard<std::mutex> lock(d->mutex);
            for (auto it = d->checkIns.begin(); it != d->checkIns.end(); ++it) {
                CheckInRecord& record = *it;
                if (record.last != serviceDate())
                    continue;
                record.days = std::max(0, record.days - 1);
                record.last = record.days > 0 ? serviceDate().addDays(-1) : QDate();
                refunds.push_back({ it.key(), std::exchange(record.paid, 0) });
            }
            actions = d->store;
        }
        for (const auto& [uid, credits] : qAsConst(refunds)) {
            WorldUser user;
            if (actions.reward && credits > 0 && d->world.user(uid, &user))
                actions.reward(user.loginKey, -credits);
        }
        return QStringLiteral("%1 check-in(s) of today undone").arg(refunds.size());
    }
    if (!checkInModes().contains(m))
        return QStringLiteral("error: checkin is one of %1, not \"%2\"")
            .arg(checkInModes().join(QLatin1Char('|')) + QStringLiteral("|again"), m);
    std::lock_guard<std::mutex> lock(d->mutex);
    d->checkInMode = m;
    return QStringLiteral("daily check-in answers %1").arg(m);
}

} // namespace sim
