#include "ui/video/VideoPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QtDebug>

#include <array>
#include <memory>

namespace ui::video {

namespace {

std::optional<PictureKind>& decided()
{
    static std::optional<PictureKind> kind;
    return kind;
}

constexpr int probeTimeoutMs = 5000;

// The driver's words from the OpenGL probe next to the program: the driver stays in that
// process, so its threads and compiler do not stay in ours for a question asked once. Null when
// there is no probe; empty when it found no OpenGL.
std::optional<QByteArray> probedRenderer()
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brevont-glprobe"));
    if (!QFileInfo(program).isExecutable())
        return std::nullopt;
    QProcess probe;
    probe.start(program, {}, QIODevice::ReadOnly);
    if (!probe.waitForFinished(probeTimeoutMs)) {
        probe.kill();
        probe.waitForFinished(1000);
        return QByteArray();
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return QByteArray();
    // "4.5" then "Vendor / Renderer / Version".
    return probe.readAllStandardOutput().trimmed().split('\n').value(1).trimmed();
}

QByteArray rendererName()
{
    if (const std::optional<QByteArray> probed = probedRenderer())
        return *probed;
    // Without the probe: the shared context when there is one (web pages made it), else one made
    // and dropped here.
    QOffscreenSurface surface;
    surface.create();
    if (!surface.isValid())
        return {};
    std::unique_ptr<QOpenGLContext> own;
    QOpenGLContext* context = QOpenGLContext::globalShareContext();
    if (!context) {
        own = std::make_unique<QOpenGLContext>();
        if (!own->create())
            return {};
        context = own.get();
    }
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    QSurface* previousSurface = previous ? previous->surface() : nullptr;
    if (!context->makeCurrent(&surface))
        return {};
    const auto* name = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    QByteArray renderer(name ? name : "");
    context->doneCurrent();
    if (previous && previousSurface)
        previous->makeCurrent(previousSurface);
    return renderer;
}

PictureKind decide()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")
        || QGuiApplication::platformName() == QLatin1String("minimal"))
        return PictureKind::Raster;
    const QByteArray renderer = rendererName();
    const PictureKind kind
        = renderer.isEmpty() || isSoftwareRenderer(renderer) ? PictureKind::Raster : PictureKind::OpenGl;
    qInfo().noquote() << QStringLiteral("video pictures: %1 (OpenGL: \"%2\")")
                             .arg(kind == PictureKind::Raster ? QStringLiteral("raster") : QStringLiteral("OpenGL"),
                                 QString::fromUtf8(renderer));
    return kind;
}

} // namespace

bool isSoftwareRenderer(const QByteArray& renderer)
{
    static const std::array<QByteArray, 6> names { QByteArrayLiteral("llvmpipe"), QByteArrayLiteral("softpipe"),
        QByteArrayLiteral("software rasterizer"), QByteArrayLiteral("swrast"), QByteArrayLiteral("lavapipe"),
        QByteArrayLiteral("basic render driver") };
    const QByteArray lower = renderer.toLower();
    for (const QByteArray& name : names) {
        if (lower.contains(name))
            return true;
    }
    return false;
}

PictureKind pictureKind()
{
    if (!decided())
        decided() = decide();
    return *decided();
}

void setPictureKind(std::optional<PictureKind> kind)
{
    decided() = kind;
}

} // namespace ui::video
