// Feeds arbitrary bytes, as a downloaded picture, to the decoders that check the size a picture
// announces before decoding it: chat images and site icons.

#include "core/image/BoundedImage.h"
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
    const QImage chat = core::image::decodeBoundedImage(bytes, true);
    if (chat.width() > core::image::maxDecodedImageSide || chat.height() > core::image::maxDecodedImageSide)
        std::abort();
    (void)brevont::data::image::decodeLargestIcon(bytes);
    return 0;
}
