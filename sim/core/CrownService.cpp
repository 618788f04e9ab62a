#include "sim/core/CrownService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <httplib.h>

namespace sim {

namespace {

constexpr int kCrownLevels = 10;

const char* const crownColours[kCrownLevels] = { "#B0BEC5", "#8D6E63", "#90A4AE", "#FFB300", "#43A047",
    "#1E88E5", "#8E24AA", "#E53935", "#00ACC1", "#212121" };

} // namespace

QByteArray CrownService::manifest()
{
    QJsonObject crowns;
    for (int level = 1; level <= kCrownLevels; ++level)
        crowns.insert(
            QString::number(level), QJsonObject { { "kv", QStringLiteral("crowns/%1.svg").arg(level) } });
    return QJsonDocument(QJsonObject { { "crowns", crowns } }).toJson(QJsonDocument::Compact);
}

QByteArray CrownService::crownSvg(int level)
{
    if (level < 1 || level > kCrownLevels)
        return QByteArray();
    return QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"15\" viewBox=\"0 0 24 15\">"
        "<path d=\"M2 13 L1 3 L7 7 L12 1 L17 7 L23 3 L22 13 Z\" fill=\"%1\" stroke=\"#5D4037\" "
        "stroke-width=\"0.8\" stroke-linejoin=\"round\"/>"
        "<text x=\"12\" y=\"11.5\" font-family=\"Roboto\" font-size=\"6\" font-weight=\"bold\" "
        "fill=\"#FFFFFF\" text-anchor=\"middle\">%2</text></svg>")
        .arg(QLatin1String(crownColours[level - 1]))
        .arg(level)
        .toUtf8();
}

void CrownService::installRoutes(httplib::Server& server)
{
    server.Get("/manifests/achievements.json", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(manifest().toStdString(), "application/json");
    });
    server.Get(
        R"(/assets/crowns/(\d+)\.svg)", [](const httplib::Request& request, httplib::Response& response) {
            const QByteArray svg = crownSvg(QString::fromStdString(request.matches[1]).toInt());
            if (svg.isEmpty()) {
                response.status = 404;
                return;
            }
            response.set_content(svg.toStdString(), "image/svg+xml");
        });
}

} // namespace sim
