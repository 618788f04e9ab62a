// The OpenGL probe: makes a context on an offscreen surface in a process of its own (a broken
// driver takes only this process down) and prints its version, then the driver's own words:
//   4.6
//   Vendor / Renderer / Version string
// Exits 1, printing nothing, when no context can be made current.

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QOpenGLContext context;
    if (!context.create())
        return 1;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return 1;
    QOpenGLFunctions* gl = context.functions();
    const auto text = [gl](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(gl->glGetString(name));
        return QString::fromUtf8(s ? s : "");
    };
    const QSurfaceFormat format = context.format();
    const QString version = QStringLiteral("%1.%2%3")
                                .arg(format.majorVersion())
                                .arg(format.minorVersion())
                                .arg(context.isOpenGLES() ? QStringLiteral(" ES") : QString());
    const QString description
        = QStringLiteral("%1 / %2 / %3").arg(text(GL_VENDOR), text(GL_RENDERER), text(GL_VERSION));
    context.doneCurrent();
    std::printf("%s\n%s\n", version.toUtf8().constData(), description.simplified().toUtf8().constData());
    return 0;
}
