#pragma once

#include "domain/deeplinks/LinkOrigin.h"

#include <QUrl>

#include <functional>

class QWidget;

// The one way the interface opens links: web pages in the system browser, the program's own links
// in process, anything else refused.
namespace ui::url {

// Runs the program's own links (the deep-link executor), told where each comes from; until set
// they are refused.
void setDeepLinkExecutor(std::function<void(const QUrl&, brevont::domain::LinkOrigin)> executor);

enum class OpenResult {
    Browser,
    InProcess,
    Refused,
};

// http and https go to the browser; own-scheme links to the executor with their origin, which decides
// what they may do; other schemes are logged and dropped.
OpenResult openUrl(const QUrl& url, brevont::domain::LinkOrigin origin);
// A link refused for where it comes from: a click on other people's text gets a short word under
// the pointer; links from elsewhere are only logged.
void showRefusedLink(const QUrl& link, brevont::domain::LinkOrigin origin);
// The URL with the user's login key, only for https pages of the service's own hosts; any other URL
// is returned unchanged.
QUrl withLoginKey(const QUrl& url);

// Links that users wrote, shown by widgets below the main window: they go to the link checker the
// program sets, as other people's text; until one is set they are not opened.
void setLinkChecker(std::function<void(const QUrl&, QWidget* parent)> checker);
void openUrlWithLinkChecker(const QUrl& url, QWidget* parent);

} // namespace ui::url
