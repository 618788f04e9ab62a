#pragma once

#include "core/achvs/Manager.h"
#include "core/achvs/Manifest.h"
#include "core/download/DownloadManager.h"
#include "core/gifts/FlairManager.h"
#include "core/gifts/FlairManifest.h"
#include "duzi/base/Reply.h"

#include <functional>

namespace testsupport {

// A manifest read through a (fake) download manager instead of a cached, versioned manifest
// download: `parse` makes the records; a failed download gives none and is not tried again.
template <typename Record>
std::function<core::web::manifests::Base::ItemsReply*(const QUrl&)> manifestFrom(
    core::DownloadManager* downloads, QList<Record*> (*parse)(const QByteArray&))
{
    return [downloads, parse](const QUrl& url) {
        auto* reply = new core::web::manifests::Base::ItemsReply();
        downloads->download(url, 1)->subscribe(reply, [reply, parse](duzi::base::Reply<QByteArray>* download) {
            QList<core::web::manifests::Base::Item*> items;
            if (download->hasValue()) {
                for (Record* record : parse(download->value()))
                    items.append(record);
            }
            if (!items.isEmpty())
                reply->setValue(items);
            reply->finishLater();
        });
        return reply;
    };
}

inline core::gifts::FlairManager::ManifestSource flairManifestFrom(core::DownloadManager* downloads)
{
    return manifestFrom(downloads, &core::gifts::parseFlairInfos);
}

inline core::achvs::Manager::ManifestSource crownManifestFrom(core::DownloadManager* downloads)
{
    return manifestFrom(downloads, &core::achvs::parseAchievementInfos);
}

} // namespace testsupport
