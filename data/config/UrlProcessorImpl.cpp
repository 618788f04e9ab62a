#include "data/config/UrlProcessorImpl.h"

#include <QDebug>
#include <QUrlQuery>

#include <utility>
#include <vector>

namespace brevont::data {

namespace {

bool hasValueAmong(
    const QList<QPair<QString, QString>>& items, std::initializer_list<const char*> placeholders)
{
    for (const auto& item : items) {
        for (const char* placeholder : placeholders) {
            if (item.second == QLatin1String(placeholder))
                return true;
        }
    }
    return false;
}

} // namespace

UrlProcessorImpl::UrlProcessorImpl() = default;
UrlProcessorImpl::~UrlProcessorImpl() = default;

QUrl UrlProcessorImpl::process(const QUrl& url) const
{
    qDebug().noquote() << "Requested parameterization for:" << url.toString(QUrl::RemoveQuery);
    QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::PrettyDecoded);
    const struct
    {
        const char* key;
        std::initializer_list<const char*> placeholders;
        bool wanted;
    } ensured[] = {
        { "bn", { "[CLIENT_BUILD]", "[BN]" }, true },
        { "ct", { "[CLIENT_TYPE]", "[CT]" }, true },
        { "lang", { "[LANG]" }, true },
        { "local_p", { "[LOCAL_HTTP_PORT]" }, true },
        { "advc", { "[ADVC]" }, !parameters_.advc.isEmpty() },
        { "refc", { "[REFC]" }, !parameters_.refc.isEmpty() },
        { "install_id", { "[INSTALL_ID]" }, !parameters_.installId.isEmpty() },
    };
    for (const auto& row : ensured) {
        if (row.wanted && !hasValueAmong(items, row.placeholders))
            items.append({ QLatin1String(row.key), QLatin1String(*row.placeholders.begin()) });
    }

    const std::vector<std::pair<const char*, const QString*>> replacements = {
        { "[UID]", &parameters_.uid },
        { "[NICKNAME]", &parameters_.nickname },
        { "[ADVC]", &parameters_.advc },
        { "[REFC]", &parameters_.refc },
        { "[LK]", &parameters_.lk },
        { "[CT]", &parameters_.clientType },
        { "[CLIENT_TYPE]", &parameters_.clientType },
        { "[BN]", &parameters_.clientBuild },
        { "[CLIENT_BUILD]", &parameters_.clientBuild },
        { "[VERCODE]", &parameters_.clientBuild },
        { "[LANG]", &parameters_.lang },
        { "[VER]", &parameters_.ver },
        { "[INSTALL_ID]", &parameters_.installId },
        { "[LOCAL_HTTP_PORT]", &parameters_.localHttpPort },
    };
    for (const auto& [placeholder, value] : replacements) {
        if (value->isEmpty())
            continue;
        for (auto& item : items) {
            if (item.second == QLatin1String(placeholder))
                item.second = *value;
        }
    }
    // The login key is a secret: the logged copy shows where it is, never its value, also when the
    // caller's address held it already.
    QList<QPair<QString, QString>> logged = items;
    if (!parameters_.lk.isEmpty()) {
        for (auto& item : logged) {
            if (item.second == parameters_.lk)
                item.second.clear();
        }
    }
    QUrlQuery query;
    query.setQueryItems(items);
    QUrl result = url;
    result.setQuery(query);
    QUrlQuery loggedQuery;
    loggedQuery.setQueryItems(logged);
    QUrl loggedUrl = url;
    loggedUrl.setQuery(loggedQuery);
    qDebug().noquote() << "Parameterized URL:" << loggedUrl.toString();
    return result;
}

UrlProcessorImpl& UrlProcessorImpl::setUid(const QString& value)
{
    parameters_.uid = value;
    return *this;
}

UrlProcessorImpl& UrlProcessorImpl::setNickname(const QString& value)
{
    parameters_.nickname = value;
    return *this;
}

UrlProcessorImpl& UrlProcessorImpl::setLk(const QString& value)
{
    parameters_.lk = value;
    return *this;
}

UrlProcessorImpl& UrlProcessorImpl::setLocalHttpPort(const QString& value)
{
    parameters_.localHttpPort = value;
    return *this;
}

UrlProcessorImpl& UrlProcessorImpl::setAdvc(const QString& value)
{
    parameters_.advc = value;
    return *this;
}

UrlProcessorImpl& UrlProcessorImpl::setRefc(const QString& value)
{
    parameters_.refc = value;
    return *this;
}

UrlProcessorImpl& UrlProcessorImpl::setInstallId(const QString& value)
{
    parameters_.installId = value;
    return *this;
}

UrlProcessorImpl& UrlProcessorImpl::setClientType(const QString& value)
{
    parameters_.clientType = value;
    return *this;
}

UrlProcessorImpl& UrlProcessorImpl::setClientBuild(const QString& value)
{
    parameters_.clientBuild = value;
    return *this;
}

UrlProcessorImpl& UrlProcessorImpl::setLang(const QString& value)
{
    parameters_.lang = value;
    return *this;
}

UrlProcessorImpl& UrlProcessorImpl::setVer(const QString& value)
{
    parameters_.ver = value;
    return *this;
}

} // namespace brevont::data
