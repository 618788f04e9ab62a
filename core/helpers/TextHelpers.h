#pragma once

#include <QColor>
#include <QPair>
#include <QSize>
#include <QString>
#include <QUrl>

namespace core::helpers {

// Rich text of a room status message: line breaks, emoji shortcuts and emoji pictures, then links
// as anchors in linkColor (no colour style when it is invalid). The caller escapes the text first.
QString chatTextToHtml(
    const QString& text, const QColor& linkColor, const QSize& emojiSize, bool emojiFlag);

// Rich text that keeps its white space.
QString wrapPreWrapParagraph(const QString& html);

// url with (name, value) added after its existing query items.
QUrl withQueryItem(const QUrl& url, const QPair<QString, QString>& item);

// The file as UTF-8 text; empty (and logged) when it cannot be opened.
QString readTextFile(const QString& path);

bool isGuiThread();

} // namespace core::helpers
