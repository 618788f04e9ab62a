/*
 * Answers page requests for the program's own URL schemes by passing them to a handler function
 * and giving its reply back to the engine's job. The scheme classes share one base, whose private
 * part lists the jobs the engine still holds. Scheme names are registered before a profile exists;
 * the scheme objects are installed on the profile afterwards.
 */
#include "ui/web/engine/SchemesQt.h"

#include "duzi/base/Reply.h"

#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace core::network::schemes {

class SchemeQtPrivate : public QObject
{
public:
    SchemeQtPrivate(SchemeQt* q, SchemeHandlerFunction handle)
        : q(q)
        , handle(handle)
    {
    }

    SchemeQt* q;
    SchemeHandlerFunction handle;
    // The jobs belong to the engine. An entry goes when its job is destroyed, not when it is
    // answered, so an answered job still counts until then.
    QVector<QWebEngineUrlRequestJob*> pendingJobs;
};

SchemeQt::SchemeQt(SchemeHandlerFunction handle, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent)
    , d(std::make_unique<SchemeQtPrivate>(this, handle))
{
}

SchemeQt::~SchemeQt() = default;

int SchemeQt::pendingJobCount() const
{
    return d->pendingJobs.size();
}

void SchemeQt::requestStarted(QWebEngineUrlRequestJob* job)
{
    if (!d->handle) {
        job->fail(QWebEngineUrlRequestJob::RequestFailed);
        return;
    }
    const QString url = job->requestUrl().toString();
    handler::ResultReply* reply = d->handle(url, job);
    // The job is the context: once the engine destroys it, the reply drops this callback.
    QPointer<SchemeQtPrivate> self(d.get());
    reply->subscribe(job, [self, job](handler::ResultReply* answered) {
        if (!self || !self->pendingJobs.contains(job))
            return;
        if (answered->hasValue())
            job->reply(answered->value().mimeType, answered->value().device);
        else
            job->fail(QWebEngineUrlRequestJob::RequestFailed);
    });
    // The private part is the context, so this connection ends with it and the captured pointer is
    // not used later. The job is being torn down at that point; its address serves for comparison
    // alone.
    connect(job, &QObject::destroyed, d.get(), [self = d.get(), job] { self->pendingJobs.removeAll(job); });
    d->pendingJobs.append(job);
}

AchievementSchemeQt::AchievementSchemeQt(SchemeHandlerFunction handle, QObject* parent)
    : SchemeQt(handle, parent)
{
}

GiftIdSchemeQt::GiftIdSchemeQt(SchemeHandlerFunction handle, QObject* parent)
    : SchemeQt(handle, parent)
{
}

ResourceSchemeQt::ResourceSchemeQt(SchemeHandlerFunction handle, QObject* parent)
    : SchemeQt(handle, parent)
{
}

void registerWebUrlSchemes(const QVector<SchemeQtHandler>& handlers)
{
    for (const SchemeQtHandler& handler : handlers) {
        // An unregistered name gives back a scheme with an empty name. A registered one is
        // skipped.
        if (!QWebEngineUrlScheme::schemeByName(handler.scheme).name().isEmpty())
            continue;
        QWebEngineUrlScheme::registerScheme(QWebEngineUrlScheme(handler.scheme));
    }
}

void installUrlSchemeHandlers(QWebEngineProfile* profile, const QVector<SchemeQtHandler>& handlers)
{
    for (int i = 0; i < handlers.size(); ++i) {
        const SchemeQtHandler& handler = handlers.at(i);
        if (profile->urlSchemeHandler(handler.scheme))
            continue;
        SchemeQt* scheme = nullptr;
        // The position in the list picks the class, and a skipped entry still counts: with the
        // first scheme already installed, the second is still i == 1 and gets GiftIdSchemeQt.
        if (i == 0)
            scheme = new AchievementSchemeQt(handler.handle, profile);
        else if (i == 1)
            scheme = new GiftIdSchemeQt(handler.handle, profile);
        else
            scheme = new ResourceSchemeQt(handler.handle, profile);
        profile->installUrlSchemeHandler(handler.scheme, scheme);
    }
}

} // namespace core::network::schemes
