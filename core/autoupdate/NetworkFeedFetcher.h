#pragma once

#include "core/autoupdate/FeedFetcher.h"

#include <QObject>

#include <memory>

namespace core::autoupdate {

class NetworkFeedFetcherPrivate;

// Reads a feed over the network with a size bound and a time limit. Redirects may not go from
// https to http. The address itself is the caller's to check.
class NetworkFeedFetcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTimeoutMs = 30000;

    explicit NetworkFeedFetcher(qint64 maxBytes, QObject* parent = nullptr);
    ~NetworkFeedFetcher() override;

    void fetch(const QUrl& url, FeedDone done);
    // A FeedFetcher bound to this object; once it is gone, every read fails.
    FeedFetcher fetcher();

private:
    std::unique_ptr<NetworkFeedFetcherPrivate> d;
};

} // namespace core::autoupdate
