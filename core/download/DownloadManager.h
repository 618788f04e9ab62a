#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class QNetworkAccessManager;
class QUrl;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core {

class DownloadManagerPrivate;

// Small HTTP downloads into memory. Each download gives a new parentless reply that completes
// once (a value on success, none on failure) and deletes itself. Destroying the manager ends
// its unfinished downloads as failures. GUI thread only.
class DownloadManager : public QObject
{
    Q_OBJECT

public:
    explicit DownloadManager(QObject* parent = nullptr);
    ~DownloadManager() override;

    // The access manager later downloads use; a later call replaces it. It is not kept alive
    // here: once destroyed it counts as absent, and each manager then makes its own.
    static void setSharedNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager);

    // Later downloads whose body is longer than this fail (not retried); negative: no bound.
    void setMaxBytes(qint64 bytes);

    // firstAttempt is the number of the first try; a failed try is repeated after 1000 ms while
    // its number is below 3, so 3 means exactly one try and 1 up to three.
    virtual duzi::base::Reply<QByteArray>* download(const QUrl& url, int firstAttempt);

private:
    std::unique_ptr<DownloadManagerPrivate> d;
};

} // namespace core
