/*
 * Overlays one JSON object on another, descending only where both hold an object.
 */
#include "core/router/MergeJsonObjects.h"

namespace core {

QJsonObject mergeJsonObjects(const QJsonObject& base, const QJsonObject& overlay)
{
    QJsonObject result = base;
    for (auto it = overlay.constBegin(); it != overlay.constEnd(); ++it) {
        const auto existing = result.constFind(it.key());
        if (existing != result.constEnd() && existing->isObject() && it->isObject()) {
            result.insert(it.key(), mergeJsonObjects(existing->toObject(), it->toObject()));
        } else {
            // Arrays are replaced whole, [1,2] overlaid by [3] giving [3]; null overwrites too.
            result.insert(it.key(), it.value());
        }
    }
    return result;
}

} // namespace core
