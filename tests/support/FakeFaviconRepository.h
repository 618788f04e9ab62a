#pragma once

#include "domain/image/FaviconRepository.h"

#include <QPair>
#include <QVector>

namespace testsupport {

// Records the favicon requests; tests answer them with pixmapReady themselves.
class FakeFaviconRepository : public brevont::domain::image::FaviconRepository
{
public:
    void requestFavicon(const QString& url, const QSize& size) override { requests.append({ url, size }); }

    QVector<QPair<QString, QSize>> requests;
};

} // namespace testsupport
