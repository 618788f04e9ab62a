#pragma once

#include "app/handoff/HandOffReceiver.h"

#include <QByteArray>

#include <deque>
#include <functional>
#include <memory>

namespace duzi::ipc {
class LocalServer;
} // namespace duzi::ipc

namespace handoff {

class HandOffReceiverPrivate
{
public:
    struct Waiting
    {
        QByteArray payload;
        // Arrived before there was a window to raise.
        bool raiseFirst = false;
    };

    explicit HandOffReceiverPrivate(HandOffReceiver* q);

    void enqueue(const QByteArray& payload, bool raiseFirst);
    void drain();

    HandOffReceiver* q;
    std::unique_ptr<duzi::ipc::LocalServer> server;
    std::shared_ptr<const ExternalRequestHandler> handler;
    std::function<void()> bringToFront;
    std::deque<Waiting> waiting;
    // Command lines received while no window could be raised, not yet handed to onHandOffData.
    // Those come before any raised one, and the queued calls keep their order.
    int unraisedArrivals = 0;
    bool handling = false;
};

} // namespace handoff
