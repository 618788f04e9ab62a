#include "duzi/tracer/Sender_p.h"

#include "duzi/ipc/LocalClient.h"

namespace duzi::tracer {

const char tracerServerName[] = "01a8c21a-93cc-4ef0-b2b0-86833b1de1c6";

SenderPrivate::SenderPrivate() = default;
SenderPrivate::~SenderPrivate() = default;

void SenderPrivate::init()
{
    client = std::make_unique<ipc::LocalClient>(QString::fromLatin1(tracerServerName));
}

void SenderPrivate::sendData(QByteArray data)
{
    // Quietly: a log line about a dropped log line would come straight back here.
    if (client && client->connectionState() == ipc::LocalClient::Connected)
        client->send(data);
}

} // namespace duzi::tracer
