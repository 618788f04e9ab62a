#pragma once

#include <QUrl>

#include <functional>

class QWidget;

// The one way the interface opens links: web pages in the system browser, the program's own links
// in process, anything else refused.
namespace ui::url {

// Runs the program's own links (the deep-link executor); until set they are refused.
void setDeepLinkExecutor(std::function<void(const QUrl&)> executor);

enum class OpenResult {
    Browser,
    InProcess,
    Refused,
};

// http and https go to the browser; own-scheme links to the executor; other schemes are logged and
// dropped.
OpenResult openUrl(const QUrl& url);
// The URL with the user's login key, only for https pages of the service's own hosts; any other URL
// is returned unchanged.
QUrl withLoginKey(const QUrl& url);

// Links that users wrote, shown by widgets below the main window: they go to the link checker the
// program sets; until one is set they are not opened.
void setLinkChecker(std::function<void(const QUrl&, QWidget* parent)> checker);
void openUrlWithLinkChecker(const QUrl& url, QWidget* parent);

} // namespace ui::url
