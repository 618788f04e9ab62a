#pragma once

#include <QObject>

class QIODevice;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace duzi::network {

// One HTTP download or upload, retried by its policy, ending in its reply.
class INetworkJob : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void abort() = 0;
    virtual bool isRunning() const = 0;
    // Null once the reply has completed and deleted itself.
    virtual duzi::base::Reply<QIODevice*>* reply() const = 0;

signals:
    void progressChanged(qlonglong receivedBytes, qlonglong totalBytes);
};

} // namespace duzi::network
