#include "diduda/base/SharedOpenGl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWidget>
#include <QWindow>

// Qt's own hook for the process-wide share context (what it makes at start-up when asked to).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace diduda::base {

bool ensureSharedOpenGlContext()
{
    if (QOpenGLContext::globalShareContext())
        return true;
    static bool failed = false;
    if (failed)
        return false;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create()) {
        delete context;
        failed = true;
        return false;
    }
    qt_gl_set_global_share_context(context);
    const QSurfaceFormat made = context->format();
    qInfo().noquote() << QStringLiteral("OpenGL %1.%2 context made for sharing")
                             .arg(made.majorVersion())
                             .arg(made.minorVersion());
    qAddPostRoutine([] {
        QOpenGLContext* shared = QOpenGLContext::globalShareContext();
        qt_gl_set_global_share_context(nullptr);
        delete shared;
    });
    return true;
}

void preferRasterWindows()
{
    const QByteArray quick = qgetenv("QT_QUICK_BACKEND");
    if (!quick.isEmpty() && quick != "software")
        return;
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

bool ensureOpenGlWindow(QWidget* widget)
{
    QWidget* top = widget ? widget->window() : nullptr;
    QWindow* window = top ? top->windowHandle() : nullptr;
    if (!window)
        return false;
    if (window->surfaceType() == QSurface::RasterGLSurface || window->surfaceType() == QSurface::OpenGLSurface)
        return true;
    // The surface kind is fixed when the platform window is made: it is made again, where it was,
    // shown as it was.
    const bool visible = window->isVisible();
    window->destroy();
    window->setSurfaceType(QSurface::RasterGLSurface);
    window->create();
    if (visible)
        window->setVisible(true);
    return window->surfaceType() == QSurface::RasterGLSurface && window->handle();
}

} // namespace diduda::base
