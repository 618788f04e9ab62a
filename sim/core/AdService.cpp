/*
 * Serves an ad configuration and the ad pages it points at over HTTP, with faults chosen by a
 * mode. setMode() checks and stores the mode under a mutex; the configuration route takes a copy
 * of it for each request and builds the document from that. The page route uses no shared state
 * and only echoes its query. The configuration handler captures this object, which must therefore
 * outlive the server's use of the route.
 */
#include "sim/core/AdService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrlQuery>

#include <httplib.h>

namespace sim {

namespace {

// The words setMode() accepts, also listed in its error text. The code below compares them as
// literals, so a new mode needs an entry here and a branch there; "ok" has no branch because it is
// what remains when none applies.
const QStringList adModes = { QStringLiteral("ok"), QStringLiteral("fail"), QStringLiteral("notjson"),
    QStringLiteral("badformat"), QStringLiteral("noadult"), QStringLiteral("norotation"),
    QStringLiteral("nourl"), QStringLiteral("rotation0"), QStringLiteral("unreachable") };

// Builds one slot of the configuration. The modes "nourl" and "norotation" leave the key out
// altogether instead of sending an empty value. The bracketed words in the query are sent as they
// stand, for the client to fill in.
QJsonObject adSlot(const QString& base, int kind, const QString& mode, bool adult)
{
    QJsonObject slot;
    if (mode != QLatin1String("nourl")) {
        // "unreachable": a port nothing listens on, so the page fails to load.
        slot.insert(QStringLiteral("url"),
            (mode == QLatin1String("unreachable") ? QStringLiteral("http://127.0.0.1:1") : base)
                + QStringLiteral("/pages/ad?kind=%1&nick=[NICKNAME]&bn=[CLIENT_BUILD]&ct=[CLIENT_TYPE]%2")
                      .arg(kind)
                      .arg(adult ? QStringLiteral("&adult=1") : QString()));
    }
    // The client can thus meet three cases: no key, an explicit 0, or the normal 30000 ms (30
    // seconds).
    if (mode != QLatin1String("norotation"))
        slot.insert(QStringLiteral("rotation_ms"), mode == QLatin1String("rotation0") ? 0 : 30000);
    return slot;
}

// Query text goes into the page's HTML, so markup characters in it must show as text: "<b>"
// becomes "&lt;b&gt;".
QString htmlEscaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

} // namespace

// The base address is kept as a function and asked for on each configuration request, so it need
// not be known when the service is built.
AdService::AdService(std::function<QString()> baseUrl)
    : baseUrl_(std::move(baseUrl))
{
}

// Depends only on its arguments, so it needs no lock and can be called without a running server.
QByteArray AdService::configDocument(const QString& mode, const QString& base)
{
    if (mode == QLatin1String("fail"))
        return QByteArray();
    if (mode == QLatin1String("notjson"))
        return QByteArrayLiteral("xx");
    // Valid JSON of the wrong shape: "ads" is an array where the normal document has an object.
    if (mode == QLatin1String("badformat"))
        return QByteArrayLiteral("{\"ads\":[]}");
    // The second argument is the slot's kind, 1 to 3, which ends up in the page's query; the page
    // lays itself out as a banner for kind 1. The adult slots reuse the same keys and kinds inside
    // a nested object and differ by "&adult=1" in their addresses.
    QJsonObject ads;
    ads.insert(QStringLiteral("hor_728"), adSlot(base, 1, mode, false));
    ads.insert(QStringLiteral("ver_160"), adSlot(base, 2, mode, false));
    ads.insert(QStringLiteral("ver_300"), adSlot(base, 3, mode, false));
    if (mode != QLatin1String("noadult")) {
        QJsonObject adult;
        adult.insert(QStringLiteral("hor_728"), adSlot(base, 1, mode, true));
        adult.insert(QStringLiteral("ver_160"), adSlot(base, 2, mode, true));
        adult.insert(QStringLiteral("ver_300"), adSlot(base, 3, mode, true));
        ads.insert(QStringLiteral("adult"), adult);
    }
    return QJsonDocument(QJsonObject { { QStringLiteral("ads"), ads } }).toJson(QJsonDocument::Compact);
}

void AdService::installRoutes(httplib::Server& server)
{
    server.Get("/ads/config.json", [this](const httplib::Request&, httplib::Response& response) {
        // Read once, so a mode change during the request cannot mix the check below with the
        // document of another mode.
        const QString current = mode();
        // Handled here because configDocument() gives empty bytes for this mode, which would
        // otherwise go out as a successful reply.
        if (current == QLatin1String("fail")) {
            response.status = 500;
            response.set_content("ads configuration unavailable", "text/plain");
            return;
        }
        response.set_content(configDocument(current, baseUrl_()).toStdString(), "application/json");
    });
    server.Get("/pages/ad", [](const httplib::Request& request, httplib::Response& response) {
        // Shows its query so the filled placeholders can be checked by eye and by tests.
        QString rows;
        // A key given twice gets a row for each value. The two-argument arg() fills both places in
        // one pass, so a "%2" inside a key is not taken for a placeholder.
        for (const auto& [key, value] : request.params)
            rows += QStringLiteral("<tr><td>%1</td><td id=\"%1\">%2</td></tr>")
                        .arg(htmlEscaped(key), htmlEscaped(value));
        // Laid out for its slot: the banner (kind 1, 90 high) puts the query beside the link and
        // the button, the columns put them below it; the whole page stays inside the slot.
        const bool banner = request.get_param_value("kind") == "1";
        // The three values are again filled in one pass, since the rows may hold "%2" or "%3" from
        // the query. The "100%" in the style is left alone because no digit follows it.
        const QString page = QStringLiteral(
            "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Simulated ad</title><style>"
            "html,body{margin:0;height:100%;overflow:hidden}"
            "body{box-sizing:border-box;padding:4px 8px;display:flex;flex-direction:%2;align-items:%3;"
            "gap:4px 16px;font:11px/13px sans-serif;background:#fff3e0}"
            "table{border-collapse:collapse;flex:none}td{padding:0 6px 0 0;white-space:nowrap}"
            "#actions{display:flex;flex-direction:column;align-items:flex-start;gap:6px;flex:none}"
            "#house{font:12px sans-serif;white-space:nowrap}"
            "</style></head><body>"
            "<table>%1</table><div id=\"actions\">"
            "<a id=\"web\" href=\"https://ads.test/x\">An advertiser's page</a>"
            "<button id=\"house\" onclick=\"window.open('http://housead.invalid/')\">Upgrade</button>"
            "</div></body></html>")
                                 .arg(rows, banner ? QStringLiteral("row") : QStringLiteral("column"),
                                     banner ? QStringLiteral("center") : QStringLiteral("flex-start"));
        response.set_content(page.toStdString(), "text/html; charset=utf-8");
    });
}

QString AdService::setMode(const QString& mode)
{
    // Case and outer spaces do not matter: " NoURL " selects "nourl". An unknown word returns the
    // error before the stored mode is touched.
    const QString wanted = mode.trimmed().toLower();
    if (!adModes.contains(wanted))
        return QStringLiteral("error: ads mode is one of %1").arg(adModes.join(QLatin1Char('|')));
    // Server threads read the mode while a control word may change it. The mutex is not recursive,
    // so mode() must not be called while this lock is held.
    QMutexLocker lock(&mutex_);
    mode_ = wanted;
    return QStringLiteral("ads configuration: %1").arg(wanted);
}

QString AdService::mode() const
{
    // The copy is made under the lock; the mutex is mutable so that this const method can take it.
    QMutexLocker lock(&mutex_);
    return mode_;
}

} // namespace sim
