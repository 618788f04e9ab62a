#include "sim/core/PageService.h"

#include <httplib.h>

#include <QStringList>
#include <QUrl>

#include <mutex>
#include <string>

namespace sim {

class PageServicePrivate
{
public:
    std::mutex mutex;
    QString checkInMode = QStringLiteral("locked");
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

// The check-in card's page, sized for the card (348 x 375): the week's streak and a button that checks
// the day in with the service, after which the service answers the day as unlocked.
const char* const dailyCheckInPage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Daily Check-in</title>
<style>body{font-family:sans-serif;margin:0;padding:20px 18px;color:#333;background:#fff;overflow:hidden}
h1{font-size:22px;margin:0 0 6px}p{margin:0 0 14px;font-size:13px}
.days{display:flex;gap:6px;margin-bottom:18px}.day{flex:1;height:44px;border-radius:6px;background:#eef3f6;
font-size:11px;display:flex;align-items:center;justify-content:center}.day.done{background:#5ebaf9;color:#fff}
button{width:100%;height:40px;border:0;border-radius:20px;background:#ff8400;color:#fff;font-size:15px}
button:disabled{background:#9ab}</style></head><body>
<h1>Daily Check-in</h1><p id="text">Check in every day to keep your streak and earn rewards.</p>
<div class="days" id="days"></div><button id="go">Check In</button>
<script>
var streak = 3;
function draw() {
  var days = document.getElementById("days"); days.innerHTML = "";
  for (var i = 1; i <= 7; ++i) {
    var d = document.createElement("div"); d.className = "day" + (i <= streak ? " done" : "");
    d.textContent = "Day " + i; days.appendChild(d);
  }
}
draw();
document.getElementById("go").onclick = function () {
  var key = new URLSearchParams(location.search).get("lk") || "";
  fetch("/rewards/api/wallet/streak/checkIn?lk=" + encodeURIComponent(key), { method: "POST" }).then(function (r) {
    if (!r.ok) { document.getElementById("text").textContent = "Check-in failed, try again later."; return; }
    streak += 1; draw();
    document.getElementById("text").textContent = "Checked in! See you tomorrow.";
    document.getElementById("go").disabled = true;
  });
};
</script></body></html>)";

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

std::string escapedPageText(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

// The gift store's stand-in: its query items in the order they came, for tests to read.
std::string storePage(const std::string& name, const std::string& target)
{
    const std::string::size_type mark = target.find('?');
    const QStringList items = mark == std::string::npos
        ? QStringList()
        : QString::fromStdString(target.substr(mark + 1)).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    std::string list;
    for (const QString& item : items) {
        const QString key = QUrl::fromPercentEncoding(item.section(QLatin1Char('='), 0, 0).toUtf8());
        const QString value = QUrl::fromPercentEncoding(item.section(QLatin1Char('='), 1).toUtf8().replace('+', ' '));
        list += "<li class=\"query-item\" data-key=\"" + escapedPageText(key.toStdString()) + "\">"
            + escapedPageText(key.toStdString()) + " = " + escapedPageText(value.toStdString()) + "</li>";
    }
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + name
        + "</title></head><body style=\"font-family:sans-serif;margin:24px;color:#333\"><h1>" + name
        + "</h1><p>The gift store of the simulated service.</p><ol id=\"query\">" + list + "</ol></body></html>";
}

bool isStorePage(const std::string& name)
{
    return name == "vgifts" || name == "get_sticker_self" || name == "received_vgift_info";
}

} // namespace

PageService::PageService()
    : d(std::make_unique<PageServicePrivate>())
{
}

PageService::~PageService() = default;

void PageService::installRoutes(httplib::Server& server)
{
    server.Get(R"(/pages/([A-Za-z0-9_]+))", [](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1].str();
        res.set_content(isStorePage(name) ? storePage(name, req.target)
                : isProfilePage(name)     ? profilePage(name)
                : name == "daily_check_in_page_url" ? std::string(dailyCheckInPage)
                                          : genericPage(name),
            "text/html; charset=utf-8");
    });
    // The card's button: the day is checked in, so the next question finds it unlocked.
    server.Post("/rewards/api/wallet/streak/checkIn", [this](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_param("lk") || req.get_param_value("lk").empty()) {
            res.status = 401;
            res.set_content("{}", "application/json");
            return;
        }
        {
            std::lock_guard<std::mutex> lock(d->mutex);
            d->checkInMode = QStringLiteral("unlocked");
        }
        res.set_content(R"({"dayUnlocked":true})", "application/json");
    });
    server.Get("/rewards/api/wallet/streak/dailyCheckIn",
        [this](const httplib::Request& req, httplib::Response& res) {
            QString mode;
            {
                std::lock_guard<std::mutex> lock(d->mutex);
                mode = d->checkInMode;
            }
            // The answer is for a signed-in user only.
            if (!req.has_param("lk") || req.get_param_value("lk").empty()) {
                res.status = 401;
                res.set_content("{}", "application/json");
            } else if (mode == QLatin1String("500")) {
                res.status = 500;
                res.set_content(R"({"error":"simulated failure"})", "application/json");
            } else if (mode == QLatin1String("unlocked")) {
                res.set_content(R"({"dayUnlocked":true})", "application/json");
            } else if (mode == QLatin1String("absent")) {
                res.set_content("{}", "application/json");
            } else {
                res.set_content(R"({"dayUnlocked":false})", "application/json");
            }
        });
}

QString PageService::setCheckInMode(const QString& mode)
{
    const QString m = mode.trimmed();
    if (!checkInModes().contains(m))
        return QStringLiteral("error: checkin is one of %1, not \"%2\"")
            .arg(checkInModes().join(QLatin1Char('|')), m);
    std::lock_guard<std::mutex> lock(d->mutex);
    d->checkInMode = m;
    return QStringLiteral("daily check-in answers %1").arg(m);
}

} // namespace sim
