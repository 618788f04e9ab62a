#include "duzi/tracer/SenderPrivate.h"

#include "duzi/ipc/LocalClient.h"

namespace duzi {
namespace tracer {

const char tracerServerName[] = "01a8c21a-93cc-4ef0-b2b0-86833b1de1c6";

SenderPrivate::SenderPrivate() = default;
SenderPrivate::~SenderPrivate() = default;

void SenderPrivate::init()
{
    m_client = std::make_unique<ipc::LocalClient>(QString::fromLatin1(tracerServerName));
}

void SenderPrivate::sendData(QByteArray data)
{
    // Quietly: a log line about a dropped log line would come straight back here.
    if (m_client && m_client->connectionState() == ipc::LocalClient::Connected)
        m_client->send(data);
}

} // namespace tracer
} // namespace duzi
