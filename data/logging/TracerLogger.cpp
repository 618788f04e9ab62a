#include "data/logging/TracerLogger.h"

#include "duzi/tracer/Sender.h"

namespace brevont::data {

TracerLogger::TracerLogger()
    : m_sender(std::make_unique<duzi::tracer::Sender>())
{
}

TracerLogger::TracerLogger(std::unique_ptr<duzi::tracer::Sender> sender)
    : m_sender(std::move(sender))
{
}

TracerLogger::~TracerLogger() = default;

void TracerLogger::write(QtMsgType, const QString& line)
{
    if (m_sender && m_sender->isEnabled())
        m_sender->send(line.toUtf8());
}

} // namespace brevont::data
