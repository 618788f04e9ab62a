// Feeds arbitrary bytes to the multi-state icon parser. It may only ever reject them with one of
// the format's messages (IconFormatError): no crash, no other exception, no runaway allocation.

#include "diduda/base/IconFileFormat.h"
#include "diduda/base/MultiStateIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // SVG rendering wants a GUI application; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    try {
        const std::shared_ptr<diduda::base::MultiStateIcon> icon = diduda::base::parseMultiStateIcon(bytes);
        // What a widget does next: paint the first picture small.
        QImage canvas(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        diduda::base::paintStatePicture(*icon, &painter, QRect(0, 0, 8, 8), diduda::ButtonState());
    } catch (const diduda::base::IconFormatError&) {
    }
    return 0;
}
