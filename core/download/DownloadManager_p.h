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

#include <list>
#include <memory>

namespace core {

class DownloadManagerPrivate : public QObject
{
public:
    struct Pending
    {
        QSharedPointer<duzi::network::INetworkJob> job;
        std::unique_ptr<QBuffer> buffer;
        QPointer<duzi::base::Reply<QByteArray>> result;
    };

    std::shared_ptr<QNetworkAccessManager> accessManager; // kept alive while this manager uses it
    std::unique_ptr<duzi::network::NetworkManager> network;
    std::list<Pending> pending;
    bool usingShared = false;

    ~DownloadManagerPrivate() override;

    duzi::network::NetworkManager& networkFor();

    void finish(std::list<Pending>::iterator it, duzi::base::Reply<QIODevice*>* jobReply);
};

} // namespace core
