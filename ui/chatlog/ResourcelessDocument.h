#pragma once

#include <QString>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVariant>

namespace ui::chatlog {

// A document for markup from the service that is only measured or read as text: it reads nothing
// the markup names (pictures, style sheets), where a plain document would open any local file.
class ResourcelessDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// The words of such markup, read the same way (a fragment on its own would open local files too).
inline QString plainTextOfMarkup(const QString& html)
{
    const ResourcelessDocument provider;
    return QTextDocumentFragment::fromHtml(html, &provider).toPlainText();
}

} // namespace ui::chatlog
