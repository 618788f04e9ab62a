#pragma once

#include <QString>
#include <QUrl>

namespace core::helpers {

// A copy of `url` whose first query item called `name` has `suffix` appended to its value (no
// separator; every item keeps its place). A URL without that item comes back unchanged.
QUrl appendToUrlQueryItem(const QUrl& url, const QString& name, const QString& suffix);

} // namespace core::helpers
