#pragma once

#include <QJsonObject>

namespace core {

// A copy of base in which every member of overlay replaces the member of the same key, except
// that two objects under the same key are merged the same way, recursively.
QJsonObject mergeJsonObjects(const QJsonObject& base, const QJsonObject& overlay);

} // namespace core
