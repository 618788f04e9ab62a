#pragma once

#include "domain/UrlProcessor.h"

#include <QString>

namespace brevont::data {

// Fills the client's placeholders in a URL's query values with the current user's and client's
// values, and makes sure the client's own query items are there. Only whole values are replaced;
// an empty value leaves its placeholder in place.
class UrlProcessorImpl : public brevont::domain::UrlProcessor
{
public:
    struct UrlParameters
    {
        QString uid;
        QString nickname;
        QString lk;
        QString localHttpPort;
        QString advc;
        QString refc;
        QString installId;
        QString clientType;
        QString clientBuild;
        QString lang;
        QString ver;
    };

    UrlProcessorImpl();
    ~UrlProcessorImpl() override;

    QUrl process(const QUrl& url) const override;

    UrlProcessorImpl& setUid(const QString& value);
    UrlProcessorImpl& setNickname(const QString& value);
    UrlProcessorImpl& setLk(const QString& value);
    UrlProcessorImpl& setLocalHttpPort(const QString& value);
    UrlProcessorImpl& setAdvc(const QString& value);
    UrlProcessorImpl& setRefc(const QString& value);
    UrlProcessorImpl& setInstallId(const QString& value);
    UrlProcessorImpl& setClientType(const QString& value);
    UrlProcessorImpl& setClientBuild(const QString& value);
    UrlProcessorImpl& setLang(const QString& value);
    UrlProcessorImpl& setVer(const QString& value);

private:
    UrlParameters parameters_;
};

} // namespace brevont::data
