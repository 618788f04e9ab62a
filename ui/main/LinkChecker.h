#pragma once

#include <QUrl>

#include <memory>

class QWidget;

namespace ui {

// A link clicked in a chat: opened at once, after the user confirms, or refused, by the service's
// verdict on it (the locator's URL checker; without one every checked link asks the user first);
// without the client-side check it opens the service's link-check page. `parent`
// is the context of every later step (gone first: the link is neither opened nor refused) and the
// parent of the boxes. Whatever is opened goes through openUrl: web pages, or the program's own
// links in process.
void openUrlInBrowserWithLinkChecker(const QUrl& url, QWidget* parent);

void openUrlWithoutConfirmation(const QUrl& url);
void openUrlWithConfirmation(const QUrl& url, QWidget* parent);
void doNotOpenUrl(QWidget* parent);

} // namespace ui
