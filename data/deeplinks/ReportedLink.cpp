/*
 * Turns a link into text for logs with its credentials replaced by "***". `reportedLinkText` works
 * on a copy: it masks the path first, then sends the query and the fragment through `masked`, and
 * drops the password when writing the text.
 */
#include "data/deeplinks/ReportedLink.h"

#include "domain/deeplinks/DeepLinkWords.h"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace brevont::data {

namespace {

namespace words = domain::deeplinks;

// "login", "ctk" and the provider answers: what follows them in a link is a credential.
bool isSignInWord(const QString& word)
{
    const QString lower = word.toLower();
    return lower == words::kLogin || lower == words::kCtk || lower.endsWith(QLatin1String("_redirect"));
}

QUrlQuery masked(QUrlQuery query)
{
    static const QStringList secretKeys
        = { QStringLiteral("lk"), QStringLiteral("ek"), QStringLiteral("token"),
              QStringLiteral("access_token"), QStringLiteral("id_token"), QStringLiteral("code") };
    for (const QString& key : secretKeys) {
        // All values of a key collapse into one item at the end: "a=1&lk=x&b=2" becomes
        // "a=1&b=2&lk=***".
        if (query.hasQueryItem(key)) {
            query.removeAllQueryItems(key);
            query.addQueryItem(key, QStringLiteral("***"));
        }
    }
    return query;
}

} // namespace

QString reportedLinkText(const QUrl& link)
{
    QUrl copy = link;
    bool afterSignInWord = isSignInWord(link.host(QUrl::FullyDecoded));
    QStringList path = link.path(QUrl::FullyDecoded).split(QLatin1Char('/'));
    bool maskedPath = false;
    for (QString& part : path) {
        if (afterSignInWord && !part.isEmpty()) {
            part = QStringLiteral("***");
            maskedPath = true;
        } else if (isSignInWord(part)) {
            afterSignInWord = true;
        }
    }
    // Set only after a change, so other paths keep their original encoding.
    if (maskedPath)
        copy.setPath(path.join(QLatin1Char('/')), QUrl::DecodedMode);
    if (copy.hasQuery())
        copy.setQuery(masked(QUrlQuery(copy.query())));
    if (copy.hasFragment())
        copy.setFragment(masked(QUrlQuery(copy.fragment())).toString());
    return copy.toString(QUrl::RemovePassword);
}

} // namespace brevont::data
