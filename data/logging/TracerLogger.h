#pragma once

#include "domain/logging/LoggerSink.h"

#include <memory>

namespace duzi::tracer {
class Sender;
}

namespace brevont::data {

// Offers every log line to an external tracer tool of this user (off unless the sender is enabled).
class TracerLogger : public domain::LoggerSink
{
public:
    TracerLogger();
    explicit TracerLogger(std::unique_ptr<duzi::tracer::Sender> sender);
    ~TracerLogger() override;

    void write(QtMsgType type, const QString& line) override;

private:
    std::unique_ptr<duzi::tracer::Sender> sender_;
};

} // namespace brevont::data
