// Feeds arbitrary bytes to the media gateway the way the two engine wrappers deliver them: audio
// and video events to their dispatch tables, and raw frames to the frame path, whose pictures
// then go through the frame layout into a YUV frame and have every plane read. The engines'
// output is untrusted input.
//
// Input layout: one byte picks the road (remainder 3: 0 audio event, 1 video event, 2 frame);
// for events a second byte is the event type; the rest is the bytes handed over.

#include "core/video/YuvFrame.h"
#include "data/media/ZulxmediaGateway.h"
#include "vesk/ProtobufLog.h"

#include <QCoreApplication>
#include <QObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

volatile unsigned mediaFuzzSink = 0;

// Reads every byte of every plane the frame hands out, so a plane that reaches past the bytes is
// caught by the address checker.
void readPlanes(const core::video::YuvFrame& frame)
{
    for (int index = 0; index < 3; ++index) {
        const uint8_t* plane = frame.plane(index);
        const QSize size = frame.planeSize(index);
        if (!plane)
            continue;
        const size_t bytes = size_t(size.width()) * size_t(size.height());
        unsigned sum = 0;
        for (size_t i = 0; i < bytes; ++i)
            sum += plane[i];
        mediaFuzzSink = mediaFuzzSink + sum;
    }
}

brevont::data::ZulxmediaGateway& mediaGateway()
{
    static brevont::data::ZulxmediaGateway* const instance = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        brevont::vesk::installProtobufLogHandler();
        static int argc = 1;
        static char name[] = "media_dispatch_fuzzer";
        static char* argv[] = { name, nullptr };
        new QCoreApplication(argc, argv);
        // Commands the gateway sends back (device list requests after a change) go nowhere.
        auto* gateway = new brevont::data::ZulxmediaGateway(
            [](brevont::data::ZulxmediaGateway::Channel, const std::string&) {});
        QObject::connect(gateway, &brevont::domain::MediaServerGateway::videoFrameReceived,
            [](brevont::domain::UserId, const brevont::domain::VideoRawFrame& raw) {
                std::vector<uint8_t> bytes(raw.data.begin(), raw.data.end());
                readPlanes(core::video::YuvFrame(std::move(bytes), raw.size));
            });
        return gateway;
    }();
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    brevont::data::ZulxmediaGateway& gateway = mediaGateway();
    if (size < 1)
        return 0;
    const int road = data[0] % 3;
    const size_t skip = road == 2 ? 1 : 2;
    if (size < skip)
        return 0;
    const int type = road == 2 ? 0 : int(data[1]);
    // A copy of exactly the bytes, so reads past the end are caught; an empty one still comes
    // with a valid pointer, as from the wrappers.
    static const unsigned char nothing = 0;
    const std::vector<unsigned char> bytes(data + skip, data + size);
    const unsigned char* p = bytes.empty() ? &nothing : bytes.data();
    const int n = int(bytes.size());
    if (road == 0)
        gateway.handleAudioEvent(type, p, n);
    else if (road == 1)
        gateway.handleVideoEvent(type, p, n);
    else
        gateway.handleVideoData(p, n);

    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return 0;
}
