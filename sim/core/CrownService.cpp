/*
 * Makes JSON manifests and the pictures they name, and serves both over HTTP. A manifest lists
 * paths below the assets address, and the routes at the end take such a path apart and hand its
 * parts to the matching picture method. Those methods return an empty array for a combination they
 * do not draw, which the routes turn into a 404. The file names in the manifests and the route
 * patterns must therefore change together. Content is built anew for each request, with no shared
 * state.
 */
#include "sim/core/CrownService.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <httplib.h>

#include <cmath>

namespace sim {

namespace {

// Sizes the colour table and bounds both the manifest and crownSvg(). Raising it needs a colour
// for each new level, as missing initialisers would leave null pointers in the table.
constexpr int kCrownLevels = 10;

const char* const crownColours[kCrownLevels] = { "#B0BEC5", "#8D6E63", "#90A4AE", "#FFB300", "#43A047",
    "#1E88E5", "#8E24AA", "#E53935", "#00ACC1", "#212121" };

} // namespace

// Level 3 is listed as "3" with the path "crowns/3.svg", which the crown route serves as
// "/assets/crowns/3.svg".
QByteArray CrownService::manifest()
{
    QJsonObject crowns;
    for (int level = 1; level <= kCrownLevels; ++level)
        crowns.insert(
            QString::number(level), QJsonObject { { "kv", QStringLiteral("crowns/%1.svg").arg(level) } });
    return QJsonDocument(QJsonObject { { "crowns", crowns } }).toJson(QJsonDocument::Compact);
}

// Levels count from 1 and the table from 0, so level 4 takes crownColours[3], "#FFB300". The range
// check must come before that lookup.
QByteArray CrownService::crownSvg(int level)
{
    if (level < 1 || level > kCrownLevels)
        return QByteArray();
    return QStringLiteral(
        // The level fills the band under the points: shown 15 pixels high, its digits stay readable.
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"15\" viewBox=\"0 0 24 15\">"
        "<path d=\"M2 14.4 L0.6 2 L6.5 6.2 L12 0.6 L17.5 6.2 L23.4 2 L22 14.4 Z\" fill=\"%1\" "
        "stroke=\"#5D4037\" stroke-width=\"0.8\" stroke-linejoin=\"round\"/>"
        "<text x=\"12\" y=\"13.4\" font-family=\"Roboto\" font-size=\"9.5\" font-weight=\"bold\" "
        "fill=\"#FFFFFF\" text-anchor=\"middle\">%2</text></svg>")
        .arg(QLatin1String(crownColours[level - 1]))
        .arg(level)
        .toUtf8();
}

QByteArray CrownService::adornmentsManifest()
{
    // Paths below the assets domain ("BASE/assets/"): one with a leading "/" (a doubled slash in
    // the address), tier 2 with its right adornment only, tier 3 with none and no name, colour
    // members out of name order, and "default" ending the walk (names are read sorted as texts).
    const auto tier = [](const QString& left, const QString& right, const QJsonObject& background,
                          const QJsonObject& frame, const QString& name) {
        // Both colour members are written even when empty, while an empty address or name leaves
        // its member out, so a reader meets a missing key and not an empty text.
        QJsonObject o { { "background_colors", background }, { "frame_colors", frame } };
        if (!left.isEmpty())
            o.insert(QStringLiteral("kv_left_adornment_url"), left);
        if (!right.isEmpty())
            o.insert(QStringLiteral("kv_right_adornment_url"), right);
        if (!name.isEmpty())
            o.insert(QStringLiteral("friendly_name"), name);
        return o;
    };
    // Sorted as texts the names run "1", "10", "2", "3", "default", so "10" comes before "2". Tier
    // 3 does not go through tier() and so lacks the colour members too.
    const QJsonObject adornments {
        { "1",
            tier(QStringLiteral("bigspender/1_left.svg"), QStringLiteral("/bigspender/1_right.svg"),
                QJsonObject { { "c", "#FF6A00" }, { "a", "#7F00FF" }, { "b", "#E100FF" } },
                QJsonObject { { "b", "#FC6262" }, { "a", "#FFD86F" } }, QStringLiteral("Royalty")) },
        { "2",
            tier(QString(), QStringLiteral("bigspender/2_right.svg"), QJsonObject { { "a", "#2D9CDB" } },
                QJsonObject { { "a", "#FFFFFF" } }, QStringLiteral("Patron")) },
        { "3", QJsonObject {} },
        { "10",
            tier(QStringLiteral("bigspender/10_left.svg"), QStringLiteral("bigspender/10_right.svg"),
                QJsonObject { { "a", "#0B3D2E" }, { "b", "#1B7F5A" } }, QJsonObject { { "a", "#C0C0C0" } },
                QStringLiteral("Emerald")) },
        { "default",
            tier(QStringLiteral("bigspender/1_left.svg"), QString(), QJsonObject { { "a", "#000000" } },
                QJsonObject {}, QStringLiteral("Never read")) },
    };
    return QJsonDocument(QJsonObject { { "adornments", adornments } }).toJson(QJsonDocument::Compact);
}

// The tier picks the colour and the side the shape: tier 1 "left" is a "#FFD700" diamond, tier 1
// "right" a star in the same colour. Tier 2 "left" is drawn as well, though the manifest does not
// list it.
QByteArray CrownService::adornmentSvg(int tier, const QString& side)
{
    if ((tier != 1 && tier != 2 && tier != 10) || (side != QLatin1String("left") && side != QLatin1String("right")))
        return QByteArray();
    const QString colour = tier == 1 ? QStringLiteral("#FFD700")
        : tier == 2                  ? QStringLiteral("#E0F7FF")
                                     : QStringLiteral("#50C878");
    const QString path = side == QLatin1String("left")
        ? QStringLiteral("M7 0 L14 10 L7 20 L0 10 Z")
        : QStringLiteral("M7 1 L9 7 L14 8 L10 12 L11 19 L7 15 L3 19 L4 12 L0 8 L5 7 Z");
    return QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"14\" height=\"20\" viewBox=\"0 0 14 20\">"
        "<path d=\"%1\" fill=\"%2\" stroke=\"#5D4037\" stroke-width=\"0.6\"/></svg>")
        .arg(path, colour)
        .toUtf8();
}

QByteArray CrownService::flairManifest()
{
    QJsonObject icons;
    for (const char* name : { "gold", "silver" }) {
        QJsonObject sizes;
        for (int size : { 20, 32, 64 })
            sizes.insert(QStringLiteral("kv_icon_%1").arg(size),
                QStringLiteral("flairs/%1_%2.png").arg(name).arg(size));
        // Both names share one set of paths, so "gold" and "icon_gold" at 32 pixels lead to
        // "flairs/gold_32.png", and flairPng() needs to know the short names alone.
        icons.insert(QLatin1String(name), sizes);
        // The user-information road names a flair by its icon file ("icon_gold_32.png"), which the
        // client reads as "icon_gold": the same pictures under that name.
        icons.insert(QStringLiteral("icon_%1").arg(QLatin1String(name)), sizes);
    }
    return QJsonDocument(QJsonObject { { "icons", icons } }).toJson(QJsonDocument::Compact);
}

QByteArray CrownService::flairPng(const QString& name, int size)
{
    if ((name != QLatin1String("gold") && name != QLatin1String("silver"))
        || (size != 20 && size != 32 && size != 64))
        return QByteArray();
    // A five-pointed star on a round badge: drawn without fonts, so no display is needed.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without this the corners outside the badge would show
    // random content.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(QStringLiteral("#5D4037")), size / 20.0));
    painter.setBrush(
        QColor(name == QLatin1String("gold") ? QStringLiteral("#FFC107") : QStringLiteral("#CFD8DC")));
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    QPainterPath star;
    const QPointF centre(size / 2.0, size / 2.0);
    // Ten points, 36 degrees apart, alternate between the outer and the inner radius. The start
    // angle of -90 degrees points up, since y grows downwards. At size 20 the centre is (10, 10):
    // point 0 has radius 8 and lands on (10, 2), point 1 has radius 3.6 and lands near (12.1,
    // 7.1).
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 ? 0.18 : 0.4) * size;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(star);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name to take it from.
    image.save(&buffer, "PNG");
    return bytes;
}

// The handlers capture nothing and call static methods, so they do not depend on the lifetime of
// this CrownService.
void CrownService::installRoutes(httplib::Server& server)
{
    server.Get("/manifests/flairs.json", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(flairManifest().toStdString(), "application/json");
    });
    // The pattern lets any lower-case name and any digits through; flairPng() decides what exists.
    // A number too large for int converts to 0, which is no valid size and ends in the 404.
    server.Get(R"(/assets/flairs/([a-z]+)_(\d+)\.png)",
        [](const httplib::Request& request, httplib::Response& response) {
            const QByteArray png = flairPng(QString::fromStdString(request.matches[1]),
                QString::fromStdString(request.matches[2]).toInt());
            if (png.isEmpty()) {
                response.status = 404;
                return;
            }
            response.set_content(png.toStdString(), "image/png");
        });
    server.Get("/f/files/adornments.json", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(adornmentsManifest().toStdString(), "application/json");
    });
    // The "+" repeats the slash before it, so "/assets//bigspender/1_right.svg", which results
    // from the manifest's entry with a leading "/", matches too.
    server.Get(R"(/assets/+bigspender/(\d+)_(left|right)\.svg)",
        [](const httplib::Request& request, httplib::Response& response) {
            const QByteArray svg = adornmentSvg(QString::fromStdString(request.matches[1]).toInt(),
                QString::fromStdString(request.matches[2]));
            if (svg.isEmpty()) {
                response.status = 404;
                return;
            }
            response.set_content(svg.toStdString(), "image/svg+xml");
        });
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
