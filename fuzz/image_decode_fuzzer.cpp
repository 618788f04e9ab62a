// Feeds arbitrary bytes, as a downloaded picture, to the decoders that check the size a picture
// announces before decoding it: chat images and site icons.

#include "data/image/ChatlogImageGatewayImpl.h"
#include "data/image/FaviconRepositoryImpl.h"

#include <QGuiApplication>
#include <QImage>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QImage chat = brevont::data::image::decodeBoundedImage(bytes);
    if (chat.width() > brevont::data::image::maxChatImageSide || chat.height() > brevont::data::image::maxChatImageSide)
        std::abort();
    (void)brevont::data::image::decodeLargestIcon(bytes);
    return 0;
}
