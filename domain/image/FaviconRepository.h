#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace brevont::domain::image {

// Site icons of link previews, shared by the whole program. Every receiver gets every answer and
// keeps the ones for its own address and size.
class FaviconRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~FaviconRepository() override;

    // Answers with pixmapReady: at once (inside the call) when an icon at least as wide is at hand,
    // else once it has been fetched; nothing when it cannot be had. The picture has the logical size
    // asked, in device pixels.
    virtual void requestFavicon(const QString& url, const QSize& size) = 0;

signals:
    void pixmapReady(const QString& url, const QPixmap& pixmap);
};

} // namespace brevont::domain::image
