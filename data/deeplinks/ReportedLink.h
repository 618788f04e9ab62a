#pragma once

#include <QString>

class QUrl;

namespace brevont::data {

// A link as a log line or a report may hold it: whole, but with what signs a user in masked
// ("***"): the values of the credential keys in its query and fragment, every path word after a
// sign-in word (as in brevont://login/<token>) and a password in its user part.
QString reportedLinkText(const QUrl& link);

} // namespace brevont::data
