#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QIODevice;

// The custom schemes as the second web-view back end asks for them: it hands every intercepted
// request over as an IRequest to each scheme object that can handle its URL.
namespace core::network::schemes {

// One intercepted request, made by the back end.
class IRequest : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IRequest() override;

    // Status 200 with the type and the device's whole content; takes the device and releases the
    // request itself.
    virtual void reply(QByteArray mimeType, QIODevice* device) = 0;
    // Answers the request as failed; the request stays alive for the caller to release.
    virtual void fail() = 0;
};

class ISchemeWin : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ISchemeWin() override;

    // Whether the URL (parsed tolerantly) has this object's scheme.
    virtual bool canHandle(const QString& url) = 0;
    virtual QString scheme() = 0;
    // Starts answering one request; the request is answered and released later.
    virtual void handle(IRequest* request, const QString& url) = 0;
};

class AchievementSchemeWinPrivate;
class GiftIdSchemeWinPrivate;
class ResourceSchemeWinPrivate;
class FontsSchemeWinPrivate;

class AchievementSchemeWin : public ISchemeWin
{
    Q_OBJECT

public:
    AchievementSchemeWin();
    ~AchievementSchemeWin() override;
    bool canHandle(const QString& url) override;
    QString scheme() override;
    void handle(IRequest* request, const QString& url) override;

private:
    std::unique_ptr<AchievementSchemeWinPrivate> d;
};

class GiftIdSchemeWin : public ISchemeWin
{
    Q_OBJECT

public:
    GiftIdSchemeWin();
    ~GiftIdSchemeWin() override;
    bool canHandle(const QString& url) override;
    QString scheme() override;
    void handle(IRequest* request, const QString& url) override;

private:
    std::unique_ptr<GiftIdSchemeWinPrivate> d;
};

class ResourceSchemeWin : public ISchemeWin
{
    Q_OBJECT

public:
    ResourceSchemeWin();
    ~ResourceSchemeWin() override;
    bool canHandle(const QString& url) override;
    QString scheme() override;
    void handle(IRequest* request, const QString& url) override;

private:
    std::unique_ptr<ResourceSchemeWinPrivate> d;
};

// "qrc" URLs of the compiled-in web fonts. Only the fonts are served: the rest of the compiled-in
// tree (configuration, sign-in settings) is no page's business.
class FontsSchemeWin : public ISchemeWin
{
    Q_OBJECT

public:
    FontsSchemeWin();
    ~FontsSchemeWin() override;
    bool canHandle(const QString& url) override;
    QString scheme() override;
    void handle(IRequest* request, const QString& url) override;

private:
    std::unique_ptr<FontsSchemeWinPrivate> d;
};

} // namespace core::network::schemes
