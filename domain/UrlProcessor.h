#pragma once

#include <QString>
#include <QUrl>

namespace brevont::domain {

// Where the login key goes in a URL's query until the URL is processed.
inline const QString loginKeyPlaceholder = QStringLiteral("[LK]");

// Fills the client's placeholders ("[LK]", "[LANG]", "[VER]", ...) in the query of a URL and
// adds the fixed client query items. The result depends only on the URL and the current values.
class UrlProcessor
{
public:
    virtual ~UrlProcessor() = default;
    virtual QUrl process(const QUrl& url) const = 0;
};

// A processed URL still holds a placeholder that only the signed-in user's own record fills (the
// login key, the user id or the nickname): requested now, it would carry the placeholder itself.
bool awaitsOwnUser(const QUrl& url);

} // namespace brevont::domain
