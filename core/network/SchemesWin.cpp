#include "core/network/SchemesWin.h"

#include "core/network/SchemeHandlers.h"
#include "core/network/Schemes.h"
#include "duzi/base/Reply.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QUrl>

namespace core::network::schemes {

namespace {

using HandlerFunction = handler::ResultReply* (*)(const QString&, QObject*);

bool urlHasScheme(const QString& url, const QString& scheme)
{
    return QUrl(url, QUrl::TolerantMode).scheme() == scheme;
}

// Asks the handler under `context` (the adapter's private part: unfinished requests end with the
// adapter) and answers the request from its reply.
void answerFromHandler(HandlerFunction handle, QObject* context, IRequest* request, const QString& url)
{
    QPointer<IRequest> guarded(request);
    handle(url, context)->subscribe(context, [guarded](handler::ResultReply* reply) {
        if (!guarded)
            return;
        if (reply->hasValue()) {
            guarded->reply(reply->value().mimeType, reply->value().device);
            return;
        }
        guarded->fail();
        guarded->deleteLater();
    });
}

const QString fontsFolder = QStringLiteral(":/fonts/woff/");

} // namespace

IRequest::~IRequest() = default;
ISchemeWin::~ISchemeWin() = default;

class AchievementSchemeWinPrivate : public QObject
{
public:
    explicit AchievementSchemeWinPrivate(AchievementSchemeWin* q)
        : q(q)
    {
    }
    AchievementSchemeWin* q;
};

class GiftIdSchemeWinPrivate : public QObject
{
public:
    explicit GiftIdSchemeWinPrivate(GiftIdSchemeWin* q)
        : q(q)
    {
    }
    GiftIdSchemeWin* q;
};

class ResourceSchemeWinPrivate : public QObject
{
public:
    explicit ResourceSchemeWinPrivate(ResourceSchemeWin* q)
        : q(q)
    {
    }
    ResourceSchemeWin* q;
};

class FontsSchemeWinPrivate : public QObject
{
public:
    explicit FontsSchemeWinPrivate(FontsSchemeWin* q)
        : q(q)
    {
    }
    const QString scheme = QStringLiteral("qrc");
    FontsSchemeWin* q;
};

AchievementSchemeWin::AchievementSchemeWin()
    : d(std::make_unique<AchievementSchemeWinPrivate>(this))
{
}
AchievementSchemeWin::~AchievementSchemeWin() = default;
bool AchievementSchemeWin::canHandle(const QString& url)
{
    return urlHasScheme(url, scheme());
}
QString AchievementSchemeWin::scheme()
{
    return achievementsScheme();
}
void AchievementSchemeWin::handle(IRequest* request, const QString& url)
{
    answerFromHandler(&handler::handleAchievementUrl, d.get(), request, url);
}

GiftIdSchemeWin::GiftIdSchemeWin()
    : d(std::make_unique<GiftIdSchemeWinPrivate>(this))
{
}
GiftIdSchemeWin::~GiftIdSchemeWin() = default;
bool GiftIdSchemeWin::canHandle(const QString& url)
{
    return urlHasScheme(url, scheme());
}
QString GiftIdSchemeWin::scheme()
{
    return giftsScheme();
}
void GiftIdSchemeWin::handle(IRequest* request, const QString& url)
{
    answerFromHandler(&handler::handleGiftIconUrl, d.get(), request, url);
}

ResourceSchemeWin::ResourceSchemeWin()
    : d(std::make_unique<ResourceSchemeWinPrivate>(this))
{
}
ResourceSchemeWin::~ResourceSchemeWin() = default;
bool ResourceSchemeWin::canHandle(const QString& url)
{
    return urlHasScheme(url, scheme());
}
QString ResourceSchemeWin::scheme()
{
    return resourcesScheme();
}
void ResourceSchemeWin::handle(IRequest* request, const QString& url)
{
    answerFromHandler(&handler::handleResourceUrl, d.get(), request, url);
}

FontsSchemeWin::FontsSchemeWin()
    : d(std::make_unique<FontsSchemeWinPrivate>(this))
{
}
FontsSchemeWin::~FontsSchemeWin() = default;
bool FontsSchemeWin::canHandle(const QString& url)
{
    return urlHasScheme(url, d->scheme);
}
QString FontsSchemeWin::scheme()
{
    return d->scheme;
}
void FontsSchemeWin::handle(IRequest* request, const QString& url)
{
    // Only the leading "qrc:" goes (a font whose name holds "qrc" keeps it), and the cleaned path
    // must stay inside the fonts folder.
    QString path = url;
    if (path.startsWith(d->scheme + QLatin1Char(':')))
        path.remove(0, d->scheme.size());
    path = QDir::cleanPath(path);
    auto* file = new QFile(path);
    if (path.startsWith(fontsFolder) && file->open(QIODevice::ReadOnly)) {
        const QByteArray type = path.endsWith(QLatin1String(".woff2")) ? QByteArrayLiteral("font/woff2")
                                                                       : QByteArrayLiteral("font/woff");
        request->reply(type, file);
        return;
    }
    request->fail();
    delete file;
    request->deleteLater();
}

} // namespace core::network::schemes
