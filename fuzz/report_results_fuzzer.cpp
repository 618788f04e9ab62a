// Feeds arbitrary bytes, as the body of an abuse-report answer (read as UTF-8 text like the web
// services read it), to both report decoders.

#include "data/report/ReportResults.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using brevont::data::report::Status;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    for (const auto& result : { brevont::data::report::parseSendAnswer(text), brevont::data::report::parseCheckAnswer(text) }) {
        if (int(result.status) < int(Status::Success) || int(result.status) > int(Status::Failure))
            std::abort();
        if (result.status == Status::Success && !result.message.isEmpty())
            std::abort(); // a success carries no error message
    }
    return 0;
}
