/*
 * Forwards each line as UTF-8, asking the sender every time whether it is enabled; without a
 * sender, lines are dropped.
 */
#include "data/logging/TracerLogger.h"

#include "duzi/tracer/Sender.h"

namespace brevont::data {

TracerLogger::TracerLogger()
    : sender_(std::make_unique<duzi::tracer::Sender>())
{
}

TracerLogger::TracerLogger(std::unique_ptr<duzi::tracer::Sender> sender)
    : sender_(std::move(sender))
{
}

TracerLogger::~TracerLogger() = default;

void TracerLogger::write(QtMsgType, const QString& line)
{
    if (sender_ && sender_->isEnabled())
        sender_->send(line.toUtf8());
}

} // namespace brevont::data
