#pragma once

#include <QHash>
#include <QString>

#include <mutex>

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

// Misbehaviour of single files below "/assets/", set with the control word "assets": a path
// answered late, with bytes that are neither a picture nor Lottie, with an empty 200 body, or not
// at all (404). Paths are matched after any run of slashes that follows "/assets/".
class AssetKnobs
{
public:
    // "PATH delay MS", "PATH corrupt", "PATH empty", "PATH missing", "PATH normal", "clear".
    QString control(const QString& argument);
    // Looks at every request before its route does.
    void installRoutes(httplib::Server& server);

    // The path below "/assets/" of a request target; empty for other targets.
    static QString assetPath(const QString& target);

private:
    struct Knob
    {
        enum Kind
        {
            Delay,
            Corrupt,
            Empty,
            Missing
        } kind = Delay;
        int delayMs = 0;
    };

    std::mutex mutex_;
    QHash<QString, Knob> knobs_;
};

} // namespace sim
