/*
 * Holds the size limit and the network manager of NetworkFeedFetcher.
 */
#pragma once

#include <QtGlobal>

class QNetworkAccessManager;

namespace core::autoupdate {

class NetworkFeedFetcherPrivate
{
public:
    qint64 maxBytes = 0;
    QNetworkAccessManager* network = nullptr;
};

} // namespace core::autoupdate
