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
        res.set_content(isStorePage(name) ? storePage(name, req.target) : genericPage(name), "text/html; charset=utf-8");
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
