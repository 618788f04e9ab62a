// Feeds arbitrary bytes, as a downloaded Lottie animation (stickers, flair, gifts), to the
// animation player's loader and renders a frame small, as a list row does.

#include "diduda/animation/LottieAnimation.h"

#include <QGuiApplication>
#include <QPixmap>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const diduda::animation::LottieAnimation animation(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    if (!animation.isValid())
        return 0;
    if (animation.frameRate() < 0 || animation.frameCount() < 0)
        std::abort(); // refused at load
    (void)animation.size();
    (void)animation.firstFrame(QSize(16, 16));
    (void)animation.frame(animation.frameCount() / 2, QSize(16, 16));
    return 0;
}
