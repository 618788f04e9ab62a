#pragma once

#include <QTextDocument>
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

} // namespace ui::chatlog
