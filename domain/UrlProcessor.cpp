#include "domain/UrlProcessor.h"

#include <QUrlQuery>

namespace brevont::domain {

bool awaitsOwnUser(const QUrl& url)
{
    static const QString ownUserPlaceholders[]
        = { loginKeyPlaceholder, QStringLiteral("[UID]"), QStringLiteral("[NICKNAME]") };
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto& item : items) {
        for (const QString& placeholder : ownUserPlaceholders) {
            if (item.second == placeholder)
                return true;
        }
    }
    return false;
}

} // namespace brevont::domain
