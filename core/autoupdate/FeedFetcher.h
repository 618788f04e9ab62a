#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>

namespace core::autoupdate {

// Reads the update feed. The fetcher calls done exactly once, on the GUI thread, with ok false
// on any failure; it may do so before returning.
using FeedDone = std::function<void(bool ok, const QByteArray& body)>;
using FeedFetcher = std::function<void(const QUrl& url, FeedDone done)>;

// Where the feed is, read afresh at each check (the configuration may change while running).
using FeedUrlSource = std::function<QUrl()>;

} // namespace core::autoupdate
