/*
 * Keeps the state of one client connection; its socket handlers share the reader, which remembers
 * a frame length between calls.
 */
#pragma once

#include "duzi/ipc/FrameReader.h"

#include <memory>

class QLocalSocket;

namespace duzi::ipc {

class LocalClient;

class LocalClientPrivate
{
public:
    explicit LocalClientPrivate(LocalClient* q);
    ~LocalClientPrivate();

    void onConnected();
    void onDisconnected();
    void onReadyRead();

    LocalClient* q;
    std::unique_ptr<QLocalSocket> socket;
    FrameReader reader;
};

} // namespace duzi::ipc
