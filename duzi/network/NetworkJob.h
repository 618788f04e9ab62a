#pragma once

#include "duzi/network/INetworkJob.h"
#include "duzi/network/RequestOptions.h"

#include <memory>

namespace duzi::network {

class NetworkJobPrivate;
class NetworkRequest;

// Sends the request, streams the body into the output device, re-sends as the retry policy asks
// and completes its reply with the output device on success. A job dropped before it ended
// completes its reply as a failure.
class NetworkJob : public INetworkJob
{
public:
    NetworkJob(std::unique_ptr<NetworkRequest> request, const RequestOptions& options);
    ~NetworkJob() override;

    void abort() override;
    bool isRunning() const override;
    duzi::base::Reply<QIODevice*>* reply() const override;

private:
    std::unique_ptr<NetworkJobPrivate> d;
};

} // namespace duzi::network
