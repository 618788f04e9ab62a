/*
 * Holds the state behind the download manager: a size-limited buffer that each job writes into,
 * and the list of unfinished downloads. When a write would pass the limit the buffer refuses it
 * and remembers that, so the completion step can tell an oversized body from other failures.
 */
#pragma once

#include "duzi/base/Reply.h"
#include "duzi/network/INetworkJob.h"
#include "duzi/network/NetworkManager.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QUrl>

#include <list>
#include <memory>

namespace core {

// Takes at most `limit` bytes: a longer body fails its write, and the download with it.
class BoundedBuffer : public QBuffer
{
public:
    explicit BoundedBuffer(qint64 limit)
        : limit_(limit)
    {
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        // The chunk is refused whole: with a limit of 10 and 8 bytes written, 2 more fit, but 3
        // more would make 11 and none of them is stored.
        if (limit_ >= 0 && pos() + length > limit_) {
            passed_ = true;
            return -1;
        }
        return QBuffer::writeData(data, length);
    }

public:
    bool passedLimit() const { return passed_; }
    qint64 limit() const { return limit_; }

private:
    qint64 limit_;
    bool passed_ = false;
};

class DownloadManagerPrivate : public QObject
{
public:
    struct Pending
    {
        QSharedPointer<duzi::network::INetworkJob> job;
        std::unique_ptr<BoundedBuffer> buffer;
        QUrl url;
        // Turns null if the receiver deletes the reply before the download ends.
        QPointer<duzi::base::Reply<QByteArray>> result;
    };

    std::shared_ptr<QNetworkAccessManager> accessManager; // kept alive while this manager uses it
    std::unique_ptr<duzi::network::NetworkManager> network;
    std::list<Pending> pending;
    // Whether `accessManager` came from the shared pointer at the last networkFor() call.
    bool usingShared = false;
    qint64 maxBytes = -1;

    ~DownloadManagerPrivate() override;

    duzi::network::NetworkManager& networkFor();

    void finish(std::list<Pending>::iterator it, duzi::base::Reply<QIODevice*>* jobReply);
};

} // namespace core
