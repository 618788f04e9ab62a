#pragma once

#include "domain/image/FaviconRepository.h"

#include <QImage>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace brevont::data::image {

class FaviconRepositoryImplPrivate;

// Fetches each site icon once per run, over http(s) from the allowed hosts only, and keeps the largest
// picture of the file. Icons whose declared size is too large are refused before decoding.
class FaviconRepositoryImpl : public brevont::domain::image::FaviconRepository
{
    Q_OBJECT

public:
    // The access manager is not owned; null makes one of its own. devicePixelRatio gives the screen's
    // ratio at the time of an answer.
    FaviconRepositoryImpl(QNetworkAccessManager* network, std::function<bool(const QUrl&)> isAllowedUrl,
        std::function<double()> devicePixelRatio, QObject* parent = nullptr);
    ~FaviconRepositoryImpl() override;

    void requestPixmap(const QString& url, const QSize& size) override;

private:
    std::unique_ptr<FaviconRepositoryImplPrivate> d;
};

// The largest picture of an icon file whose declared size is within bounds; null when none is.
QImage decodeLargestIcon(const QByteArray& bytes);

} // namespace brevont::data::image
