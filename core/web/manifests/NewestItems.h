#pragma once

#include "core/web/manifests/Base.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace core::web::manifests {

// Asks for a manifest's items: from `source` when one is set, else from a new manifest of type M
// (its cache file `fileName` in `folder` when a folder is given). Only the newest request reaches
// `take`; the items of an older one, or of one whose context went, are freed when they come.
// `generation` belongs to `context`.
template <typename M>
void requestNewestItems(QObject* context, int& generation, std::unique_ptr<M>& manifest,
    const std::function<Base::ItemsReply*(const QUrl&)>& source, const QString& folder, const QString& fileName,
    const QUrl& url, const std::shared_ptr<brevont::domain::manifests::VersionsRepository>& versions,
    std::function<void(Base::ItemsReply*)> take)
{
    const int mine = ++generation;
    Base::ItemsReply* reply = nullptr;
    if (source) {
        reply = source(url);
    } else {
        manifest = folder.isEmpty() ? std::make_unique<M>(url)
                                    : std::make_unique<M>(folder + QLatin1Char('/') + fileName, url);
        if (versions)
            manifest->setVersionsRepository(versions);
        reply = manifest->requestItems();
    }
    if (!reply)
        return;
    // Tied to the reply, not the context: items that come after the context went are freed too.
    QObject::connect(reply, &duzi::base::BaseReply::ready, reply,
        [alive = QPointer<QObject>(context), &generation, mine, reply, take = std::move(take)] {
            if (!alive || mine != generation) {
                if (reply->hasValue())
                    qDeleteAll(reply->value());
                return;
            }
            take(reply);
        });
}

} // namespace core::web::manifests
