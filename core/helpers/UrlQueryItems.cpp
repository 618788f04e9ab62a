#include "core/helpers/UrlQueryItems.h"

#include <QUrlQuery>

namespace core::helpers {

QUrl appendToUrlQueryItem(const QUrl& url, const QString& name, const QString& suffix)
{
    QUrlQuery query(url);
    QList<QPair<QString, QString>> items = query.queryItems();
    for (auto& item : items) {
        if (item.first != name)
            continue;
        item.second += suffix;
        QUrlQuery changed;
        changed.setQueryItems(items);
        QUrl result = url;
        result.setQuery(changed);
        return result;
    }
    return url;
}

} // namespace core::helpers
