#pragma once

// Crown icons answered by the test, in any order, and the service locator holding them.

#include "core/Core.h"
#include "core/achvs/Manager.h"
#include "duzi/base/Reply.h"

#include <QByteArray>
#include <QPointer>
#include <QVector>

#include <memory>

namespace testsupport {

class ScriptedAchievementsManager : public core::achvs::Manager
{
public:
    struct Request
    {
        int level = 0;
        QPointer<duzi::base::Reply<QByteArray>> reply;
    };

    ~ScriptedAchievementsManager() override
    {
        for (const Request& request : qAsConst(requests))
            delete request.reply.data();
    }

    duzi::base::Reply<QByteArray>* requestIcon(int level) override
    {
        auto* reply = new duzi::base::Reply<QByteArray>();
        requests.append({ level, reply });
        return reply;
    }

    // Empty bytes finish the request without a value.
    void answer(int index, const QByteArray& bytes)
    {
        duzi::base::Reply<QByteArray>* reply = requests.at(index).reply;
        if (!reply)
            return;
        if (!bytes.isEmpty())
            reply->setValue(bytes);
        reply->finishLater();
    }

    QVector<Request> requests;
};

// A crown of the given size, in SVG.
inline QByteArray crownSvg(int width, int height, const char* colour = "#F2C94C")
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\"><path d=\"M0 %2 L0 %4 L%3 0 L%1 %4 L%1 %2 Z\" "
                          "fill=\"%5\"/></svg>")
        .arg(width)
        .arg(height)
        .arg(width / 2)
        .arg(height / 3)
        .arg(QLatin1String(colour))
        .toUtf8();
}

// Publishes the given services for the scope's life; nothing else may hold the locator meanwhile.
class PublishedCore
{
public:
    explicit PublishedCore(core::Core::Services services)
    {
        core::Core::init();
        core::Core::instance()->publish(std::move(services));
    }
    ~PublishedCore() { core::Core::destroy(); }
    PublishedCore(const PublishedCore&) = delete;
    PublishedCore& operator=(const PublishedCore&) = delete;
};

} // namespace testsupport
