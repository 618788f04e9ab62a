/*
 * Lets single files below "/assets/" come late, garbled, empty or not at all. The control text
 * fills a table keyed by the cleaned path, and a handler that runs before routing looks the
 * request's path up there, then answers itself or lets the normal route go on. Both sides clean
 * paths with assetPath, so their keys agree. Control calls and server threads share the table
 * under one mutex.
 */
#include "sim/core/AssetKnobs.h"

#include <httplib.h>

#include <QStringList>

#include <chrono>
#include <thread>

namespace sim {

namespace {

// Longer would hold a server thread past any test's patience.
constexpr int maxAssetDelayMs = 60000;

} // namespace

QString AssetKnobs::assetPath(const QString& target)
{
    const QString prefix = QStringLiteral("/assets/");
    if (!target.startsWith(prefix))
        return QString();
    // "/assets//img/a.png" gives "img/a.png"; "/assets/" alone gives an empty path, which the
    // handler leaves to the normal routes.
    int start = prefix.size();
    while (start < target.size() && target.at(start) == QLatin1Char('/'))
        ++start;
    return target.mid(start);
}

QString AssetKnobs::control(const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString usage
        = QStringLiteral("error: assets PATH delay MS|corrupt|empty|missing|normal, or assets clear");
    std::lock_guard<std::mutex> lock(mutex_);
    if (words == QStringList { QStringLiteral("clear") }) {
        knobs_.clear();
        return QStringLiteral("every asset is served normally");
    }
    if (words.size() < 2)
        return usage;
    // Putting the prefix back lets "img/a.png" and "/img/a.png" name the same entry.
    const QString path = assetPath(QStringLiteral("/assets/") + words[0]);
    const QString& way = words[1];
    Knob knob;
    if (way == QLatin1String("delay") && words.size() == 3) {
        bool ok = false;
        knob.delayMs = words[2].toInt(&ok);
        // Returning here leaves an earlier entry for the path as it was; 0 and 60000 are both
        // accepted.
        if (!ok || knob.delayMs < 0 || knob.delayMs > maxAssetDelayMs)
            return usage;
        knob.kind = Knob::Delay;
    } else if (way == QLatin1String("corrupt") && words.size() == 2) {
        knob.kind = Knob::Corrupt;
    } else if (way == QLatin1String("empty") && words.size() == 2) {
        knob.kind = Knob::Empty;
    } else if (way == QLatin1String("missing") && words.size() == 2) {
        knob.kind = Knob::Missing;
    } else if (way == QLatin1String("normal") && words.size() == 2) {
        knobs_.remove(path);
        return QStringLiteral("/assets/%1 is served normally").arg(path);
    } else {
        return usage;
    }
    knobs_.insert(path, knob);
    return QStringLiteral("/assets/%1: %2").arg(path, words.mid(1).join(QLatin1Char(' ')));
}

void AssetKnobs::installRoutes(httplib::Server& server)
{
    // The handler keeps `this`, so this object must outlive the server's use of it.
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        const QString path = assetPath(QString::fromStdString(req.path));
        if (path.isEmpty())
            return httplib::Server::HandlerResponse::Unhandled;
        Knob knob;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto it = knobs_.constFind(path);
            if (it == knobs_.constEnd())
                return httplib::Server::HandlerResponse::Unhandled;
            // Copied so that the lock ends before the sleep below; otherwise one delayed file
            // would hold up control() and the other asset requests.
            knob = *it;
        }
        switch (knob.kind) {
        case Knob::Delay:
            std::this_thread::sleep_for(std::chrono::milliseconds(knob.delayMs));
            return httplib::Server::HandlerResponse::Unhandled;
        case Knob::Corrupt:
            res.set_content("neither a picture nor an animation", "application/octet-stream");
            return httplib::Server::HandlerResponse::Handled;
        case Knob::Empty:
            res.status = 200;
            res.set_content("", "application/octet-stream");
            return httplib::Server::HandlerResponse::Handled;
        case Knob::Missing:
            res.status = 404;
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

} // namespace sim
