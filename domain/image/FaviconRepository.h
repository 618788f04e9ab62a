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

    // Answers with pixmapReady: at once when the icon is at hand, else once it has been fetched. The
    // picture has the logical size asked, in device pixels.
    virtual void requestPixmap(const QString& url, const QSize& size) = 0;

signals:
    void pixmapReady(const QString& url, const QPixmap& pixmap);
};

} // namespace brevont::domain::image
