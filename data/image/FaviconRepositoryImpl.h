#pragma once

#include "core/download/DownloadManager.h"
#include "domain/image/FaviconRepository.h"
#include "duzi/cache/ExpirationController.h"

#include <QImage>

#include <functional>
#include <memory>

namespace brevont::data {

class FaviconRepositoryImplPrivate;

// Site icons over http(s), from whatever site a link preview names: one download per address at a time, the
// largest picture of the file (the earliest of equals), at most 200 icons kept for 40 minutes of
// disuse. Icons whose declared size is too large are refused before decoding. A failed address is
// tried again at the next request.
class FaviconRepositoryImpl : public brevont::domain::image::FaviconRepository
{
    Q_OBJECT

public:
    // devicePixelRatio gives the screen's ratio at the time of a request; null downloads make a
    // manager of their own. The clock (seconds since the epoch) defaults to the system's.
    explicit FaviconRepositoryImpl(std::function<double()> devicePixelRatio,
        std::unique_ptr<core::DownloadManager> downloads = nullptr,
        duzi::cache::ExpirationController::Clock clock = {}, QObject* parent = nullptr);
    ~FaviconRepositoryImpl() override;

    void requestFavicon(const QString& url, const QSize& size) override;

private:
    std::unique_ptr<FaviconRepositoryImplPrivate> d;
};

} // namespace brevont::data

namespace brevont::data::image {

// The largest picture of an icon file whose declared size is within bounds, the earliest of
// equally large ones; null when none is.
QImage decodeLargestIcon(const QByteArray& bytes);

} // namespace brevont::data::image
