/*
 * Paints video frames with OpenGL: each repaint locks the provider's frame, uploads its three
 * planes as textures, draws them through a shader and unlocks the frame. The public widget holds
 * the Qt entry points, while the private class owns the GL objects and does the drawing, directly
 * or through two small offscreen buffers when blurred. Everything in GL is built in initializeGL
 * and dropped when its context goes, with the functions pointer marking whether it exists. Changes
 * of widget or frame size only mark the fitting transform as stale, and the next draw works it out
 * again.
 */
#include "ui/video/GLViewerWidget.h"

#include "core/video/IFrameProvider.h"
#include "core/video/YuvFrame.h"
#include "diduda/base/SharedOpenGl.h"

#include <QEvent>
#include <QFile>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPixelTransferOptions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QWindow>
#include <QtDebug>

#include <cmath>

namespace ui::video {

namespace {

// Four corners of five floats each: x, y, z, then the texture coordinates u, v. One vertex
// therefore takes 20 bytes and a whole quad 80.
constexpr int glViewerQuadFloats = 20;
constexpr int glViewerVertexStride = 5 * sizeof(float);

// Gives an empty string when the resource cannot be opened, without a message of its own.
QString glViewerShaderSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

class GLViewerWidgetPrivate
{
public:
    GLViewerWidget* q = nullptr;
    QColor backgroundColor { 0, 68, 102 };
    bool blurred = false;
    // Read once in the constructor; while set, setBlurred() has no effect.
    bool forceBlur = false;
    // In pixels, whatever the size of the frame: a blurred picture is first squeezed into this and
    // later stretched over the widget.
    QSize blurBufferSize { 120, 90 };
    // Set when the widget or the plane sizes change or the context is new; drawFrame() recomputes
    // the transform and clears it.
    bool transformDirty = false;
    std::unique_ptr<QOpenGLShaderProgram> yuvProgram;
    std::unique_ptr<QOpenGLShaderProgram> blurProgram;
    std::unique_ptr<QOpenGLTexture> yTexture;
    std::unique_ptr<QOpenGLTexture> uTexture;
    std::unique_ptr<QOpenGLTexture> vTexture;
    std::unique_ptr<QOpenGLFramebufferObject> blurBuffer;
    // The other buffer of the two blur passes, which draw from one into the other and back.
    std::unique_ptr<QOpenGLFramebufferObject> blurPassBuffer;
    QOpenGLBuffer quadBuffer { QOpenGLBuffer::VertexBuffer };
    QOpenGLBuffer flippedQuadBuffer { QOpenGLBuffer::VertexBuffer };
    // CPU copies of the two quads, filled in initializeGL() and written into the buffers above at
    // each draw.
    QVector<float> quadVertices;
    QVector<float> flippedQuadVertices;
    QMatrix4x4 transform;
    // Null means there are no GL objects: paintGL() then draws nothing and the destructor has
    // nothing to free.
    QOpenGLFunctions* functions = nullptr;
    core::video::IFrameProvider* frameProvider = nullptr;
    float aspectTolerance = 0.007f;
    QMetaObject::Connection contextGone;
    // Zero until a context has been asked, and then taken as no limit.
    int maxTextureSize = 0;
    bool shaderFailureLogged = false;
    bool oversizeLogged = false;

    QOpenGLTexture* texture(int plane) const
    {
        return plane == 0 ? yTexture.get() : plane == 1 ? uTexture.get() : vTexture.get();
    }

    // A reference to the owner itself, so that createPlaneTextures() can replace the texture in
    // place. Planes 0, 1 and 2 are Y, U and V, as in texture().
    std::unique_ptr<QOpenGLTexture>& textureSlot(int plane)
    {
        return plane == 0 ? yTexture : plane == 1 ? uTexture : vTexture;
    }

    // Only with the widget's context current: every GL object goes with the context it lives in.
    void dropGlObjects()
    {
        yuvProgram.reset();
        blurProgram.reset();
        yTexture.reset();
        uTexture.reset();
        vTexture.reset();
        blurBuffer.reset();
        blurPassBuffer.reset();
        quadBuffer.destroy();
        flippedQuadBuffer.destroy();
        functions = nullptr;
    }

    std::unique_ptr<QOpenGLShaderProgram> makeProgram(const QString& vertex, const QString& fragment)
    {
        auto program = std::make_unique<QOpenGLShaderProgram>();
        bool ok = program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex);
        // The call stands before "&& ok" so that the fragment shader is compiled even after the
        // vertex shader has failed.
        ok = program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) && ok;
        // Locations take effect at linking, so they are bound before link(). The numbers 0 and 1
        // must match those in pointAttributes().
        program->bindAttributeLocation("vertex", 0);
        program->bindAttributeLocation("texCoord", 1);
        ok = program->link() && ok;
        if (!ok && !shaderFailureLogged) {
            shaderFailureLogged = true;
            qWarning().noquote() << "video viewer: shader program failed:" << program->log();
        }
        // Returned even when linking failed, so the pointer is never null; paintGL() asks
        // isLinked() before it draws.
        return program;
    }

    // Frames the GPU cannot hold are not drawn; the layout helper has already refused
    // impossible sizes.
    bool fitsTextures(const core::video::YuvFrame& frame)
    {
        // Checking the full frame is enough, as the chroma planes of I420 are no larger. With a
        // limit of 4096, a 7680 x 4320 frame is refused, and logged once rather than at each
        // repaint.
        const QSize size = frame.size();
        if (maxTextureSize > 0 && (size.width() > maxTextureSize || size.height() > maxTextureSize)) {
            if (!oversizeLogged) {
                oversizeLogged = true;
                qWarning() << "video viewer: frame" << size << "exceeds the texture limit" << maxTextureSize;
            }
            return false;
        }
        return true;
    }

    void clearTo(const QColor& colour)
    {
        functions->glClearColor(colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF());
        functions->glClear(GL_COLOR_BUFFER_BIT);
    }

    // The offsets refer to whichever vertex buffer is bound at this moment, so the caller binds
    // its quad first. Position starts at byte 0 and the texture coordinates at byte 12 of each
    // 20-byte vertex.
    void pointAttributes(QOpenGLShaderProgram* program)
    {
        program->enableAttributeArray(0);
        program->enableAttributeArray(1);
        program->setAttributeBuffer(0, GL_FLOAT, 0, 3, glViewerVertexStride);
        program->setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 2, glViewerVertexStride);
    }

    // Allocated storage cannot be resized, so new plane sizes need new textures. Each holds one
    // byte per pixel. The context must be current, since the old textures are deleted here.
    void createPlaneTextures(const core::video::YuvFrame& frame)
    {
        for (int plane = 0; plane < 3; ++plane) {
            std::unique_ptr<QOpenGLTexture>& slot = textureSlot(plane);
            slot.reset();
            slot = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
            slot->setMinificationFilter(QOpenGLTexture::Linear);
            slot->setMagnificationFilter(QOpenGLTexture::Nearest);
            slot->setFormat(QOpenGLTexture::LuminanceFormat);
            slot->setSize(frame.planeSize(plane).width(), frame.planeSize(plane).height());
            slot->allocateStorage(QOpenGLTexture::Luminance, QOpenGLTexture::UInt8);
        }
    }

    // Draws into whatever framebuffer and viewport the caller has set. With fitted false the frame
    // fills the target and ignores its aspect ratio, but the stored transform is still brought up
    // to date for drawBlurred() to use afterwards.
    void drawFrame(const core::video::YuvFrame& frame, bool fitted)
    {
        quadBuffer.bind();
        quadBuffer.write(0, quadVertices.constData(), glViewerQuadFloats * sizeof(float));
        yuvProgram->bind();
        yuvProgram->setUniformValue("yTexture", 0);
        yuvProgram->setUniformValue("uTexture", 1);
        yuvProgram->setUniformValue("vTexture", 2);
        pointAttributes(yuvProgram.get());

        // Missing textures count as a mismatch, so the first frame in a new context creates them
        // too.
        bool sizesMatch = true;
        for (int plane = 0; plane < 3; ++plane) {
            const QOpenGLTexture* t = texture(plane);
            if (!t || QSize(t->width(), t->height()) != frame.planeSize(plane))
                sizesMatch = false;
        }
        if (!sizesMatch) {
            createPlaneTextures(frame);
            transformDirty = true;
        }
        if (transformDirty) {
            transformDirty = false;
            transform = GLViewerWidget::fitTransform(frame.size(), q->size());
        }
        // Plane rows are packed without padding: odd chroma widths and widths that are no
        // multiple of 4 must not be read in 4-byte rows.
        QOpenGLPixelTransferOptions packed;
        packed.setAlignment(1);
        for (int plane = 0; plane < 3; ++plane) {
            QOpenGLTexture* t = texture(plane);
            t->setData(QOpenGLTexture::Luminance, QOpenGLTexture::UInt8, frame.plane(plane), &packed);
            // Leaves plane 0, 1 or 2 on the texture unit its sampler was given above;
            // ResetTextureUnit puts back the unit that was active before.
            t->bind(uint(plane), QOpenGLTexture::ResetTextureUnit);
        }
        yuvProgram->setUniformValue("transform", fitted ? transform : QMatrix4x4());
        functions->glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    }

    // Works in four draws: the frame squeezed into blurBuffer, one blur pass into blurPassBuffer,
    // the other pass back into blurBuffer, and the result stretched onto the widget. The aspect
    // ratio is lost in the first draw and restored in the last by the transform.
    void drawBlurred(const core::video::YuvFrame& frame)
    {
        if (!blurBuffer || blurBuffer->size() != blurBufferSize) {
            blurBuffer = std::make_unique<QOpenGLFramebufferObject>(blurBufferSize, GL_TEXTURE_2D);
            blurPassBuffer = std::make_unique<QOpenGLFramebufferObject>(blurBufferSize, GL_TEXTURE_2D);
        }
        const QSize buffer = blurBuffer->size();
        blurBuffer->bind();
        functions->glViewport(0, 0, buffer.width(), buffer.height());
        // Must come before the final draw, because this call refreshes the transform used there.
        drawFrame(frame, false);
        blurBuffer->release();

        // In a framebuffer texture v = 1 is the top row, while in the uploaded planes v = 0 is.
        // The flipped quad keeps the picture upright in the three draws that read from a buffer.
        flippedQuadBuffer.bind();
        flippedQuadBuffer.write(0, flippedQuadVertices.constData(), glViewerQuadFloats * sizeof(float));

        // Two buffers in turn, not takeTexture(): Qt leaks the guard of every texture taken.
        blurPassBuffer->bind();
        functions->glViewport(0, 0, buffer.width(), buffer.height());
        functions->glActiveTexture(GL_TEXTURE0);
        functions->glBindTexture(GL_TEXTURE_2D, blurBuffer->texture());
        blurProgram->bind();
        blurProgram->setUniformValue("blurEnabled", 1);
        blurProgram->setUniformValue("texture", 0);
        pointAttributes(blurProgram.get());
        blurProgram->setUniformValue("transform", QMatrix4x4());
        blurProgram->setUniformValue("horizontalPass", 0);
        // The step to the neighbouring pixel in texture coordinates: for a 120 x 90 buffer about
        // 0.0083 across and 0.0111 down.
        blurProgram->setUniformValue("texelSize", QVector2D(1.0f / buffer.width(), 1.0f / buffer.height()));
        functions->glDrawArrays(GL_TRIANGLE_FAN, 0, 4);

        // The target of the first pass becomes the source of the second. A texture must not be
        // read while it is attached to the framebuffer being drawn into.
        blurPassBuffer->release();
        blurBuffer->bind();
        blurProgram->setUniformValue("horizontalPass", 1);
        functions->glBindTexture(GL_TEXTURE_2D, blurPassBuffer->texture());
        functions->glViewport(0, 0, buffer.width(), buffer.height());
        functions->glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
        // Back to the context's default framebuffer, which for a QOpenGLWidget is the widget's
        // own.
        blurBuffer->release();

        // The last draw uses the same program with the blur switched off, and only here is the
        // fitting transform applied.
        blurProgram->setUniformValue("blurEnabled", 0);
        blurProgram->setUniformValue("transform", transform);
        functions->glBindTexture(GL_TEXTURE_2D, blurBuffer->texture());
        // The viewport still has the buffer's size, and GL counts device pixels: a widget 800 wide
        // at ratio 1.5 needs 1200.
        const qreal ratio = q->devicePixelRatioF();
        functions->glViewport(0, 0, qRound(q->width() * ratio), qRound(q->height() * ratio));
        functions->glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    }
};

GLViewerWidget::GLViewerWidget(QWidget* parent)
    : QOpenGLWidget(parent)
    , d(std::make_unique<GLViewerWidgetPrivate>())
{
    // Made before the first viewer's context, so that viewers and web pages share with it.
    diduda::base::ensureSharedOpenGlContext();
    d->q = this;
    // Only the exact value "1" turns it on.
    d->forceBlur = qgetenv("KV_BLUR_ALL_VIDEOS") == "1";
    d->blurred = d->forceBlur;
}

GLViewerWidget::~GLViewerWidget()
{
    // Freed only inside their own context; without one there is nothing of ours left in GL.
    if (d->functions && context() && context()->isValid()) {
        makeCurrent();
        d->dropGlObjects();
        doneCurrent();
    }
    // The base class destroys the context after d is gone, and a handler still connected would
    // then reach into freed data.
    QObject::disconnect(d->contextGone);
}

// The pointer is used again at each paint, so set null here before the provider is destroyed.
void GLViewerWidget::setFrameProvider(core::video::IFrameProvider* provider)
{
    d->frameProvider = provider;
}

void GLViewerWidget::setBlurred(bool blurred)
{
    if (d->forceBlur)
        return;
    d->blurred = blurred;
    update();
}

bool GLViewerWidget::isBlurred() const
{
    return d->blurred;
}

void GLViewerWidget::setBackgroundColor(const QColor& color)
{
    d->backgroundColor = color;
    update();
}

QColor GLViewerWidget::backgroundColor() const
{
    return d->backgroundColor;
}

// Shrinks one axis and leaves the other at 1. A 1280 x 720 frame (1.778) in an 800 x 600 widget
// (1.333) gets a vertical scale of 0.75: 450 pixels of picture with bars above and below. A frame
// narrower than the widget gets bars at the sides instead.
QMatrix4x4 GLViewerWidget::fitTransform(const QSize& frameSize, const QSize& widgetSize)
{
    QMatrix4x4 matrix;
    // The identity matrix, which also avoids dividing by a zero height.
    if (frameSize.isEmpty() || widgetSize.isEmpty())
        return matrix;
    float w = float(widgetSize.width()) / float(widgetSize.height());
    const float f = float(frameSize.width()) / float(frameSize.height());
    // Aspects within 0.7 % count as equal, which avoids hairline bars at the price of a tiny
    // stretch. A 640 x 362 widget (1.768) showing 1280 x 720 differs by about 0.55 % and is filled
    // completely.
    if (std::fabs(w - f) / f < 0.007f)
        w = f;
    if (f > w)
        matrix.scale(1.0f, w / f);
    else
        matrix.scale(f / w, 1.0f);
    return matrix;
}

bool GLViewerWidget::event(QEvent* event)
{
    // Windows are raster windows until they hold an OpenGL child (diduda::base::preferRasterWindows);
    // this one's is made able to before the widget first draws in it.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowChangeInternal) {
        // Looks the window handle up anew because it may run later from the event queue, and does
        // nothing while there is no handle.
        const auto makeOpenGlWindow = [this] {
            if (window()->windowHandle() && !diduda::base::ensureOpenGlWindow(this))
                qWarning() << "video viewer: its window cannot hold OpenGL pictures";
        };
        // A window being shown is made again once it is.
        const QWindow* handle = window()->windowHandle();
        if (handle && !handle->isVisible())
            QMetaObject::invokeMethod(this, makeOpenGlWindow, Qt::QueuedConnection);
        else
            makeOpenGlWindow();
    }
    return QOpenGLWidget::event(event);
}

void GLViewerWidget::initializeGL()
{
    // Drops the link to the previous context, so that at most one handler is connected.
    QObject::disconnect(d->contextGone);
    // A new context (the widget moved to another window) starts from nothing; the old one's
    // objects are freed while it is still current.
    d->contextGone = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        d->dropGlObjects();
        doneCurrent();
    });
    d->functions = context()->functions();
    d->functions->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &d->maxTextureSize);

    const QString vertex = glViewerShaderSource(QStringLiteral(":/resources/shaders/positioned_quad.vsh"));
    d->yuvProgram
        = d->makeProgram(vertex, glViewerShaderSource(QStringLiteral(":/resources/shaders/yuv420p_texture.fsh")));
    d->blurProgram
        = d->makeProgram(vertex, glViewerShaderSource(QStringLiteral(":/resources/shaders/rgb24_texture.fsh")));

    // Corners in fan order: top left, top right, bottom right, bottom left. Both coordinate tables
    // follow the same order, so a change to one must be made in all three.
    static const int positions[4][3] = { { -1, 1, 0 }, { 1, 1, 0 }, { 1, -1, 0 }, { -1, -1, 0 } };
    static const int upright[4][2] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };
    static const int flipped[4][2] = { { 0, 1 }, { 1, 1 }, { 1, 0 }, { 0, 0 } };
    d->quadVertices.clear();
    d->flippedQuadVertices.clear();
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 3; ++k) {
            d->quadVertices.append(float(positions[i][k]));
            d->flippedQuadVertices.append(float(positions[i][k]));
        }
        d->quadVertices << float(upright[i][0]) << float(upright[i][1]);
        d->flippedQuadVertices << float(flipped[i][0]) << float(flipped[i][1]);
    }
    for (QOpenGLBuffer* buffer : { &d->quadBuffer, &d->flippedQuadBuffer }) {
        // Harmless on a buffer not yet created; on a repeated initialisation it clears the way for
        // create().
        buffer->destroy();
        buffer->create();
        buffer->bind();
        buffer->allocate(glViewerQuadFloats * sizeof(float));
        buffer->release();
    }
    d->transformDirty = true;
}

// The transform is only marked here and computed at the next draw, when the frame's size is known
// as well.
void GLViewerWidget::resizeGL(int w, int h)
{
    d->transformDirty = true;
    d->functions->glViewport(0, 0, w, h);
}

void GLViewerWidget::paintGL()
{
    if (!d->functions)
        return;
    if (!d->frameProvider) {
        d->clearTo(d->backgroundColor);
        return;
    }
    // From here each way out must unlock, including the one where no frame came back.
    const core::video::YuvFrame* frame = d->frameProvider->lockFrame();
    // The null test comes first because the later ones read the frame.
    if (!frame || !frame->isValid() || !d->fitsTextures(*frame) || !d->yuvProgram->isLinked()) {
        d->clearTo(d->backgroundColor);
        d->frameProvider->unlockFrame();
        return;
    }
    // Gives the bars their black; the background colour shows only when there is no frame to draw.
    d->clearTo(Qt::black);
    if (d->blurred) {
        d->drawBlurred(*frame);
    } else {
        const qreal ratio = devicePixelRatioF();
        d->functions->glViewport(0, 0, qRound(width() * ratio), qRound(height() * ratio));
        d->drawFrame(*frame, true);
    }
    // Copied while the frame is still locked, since it may not be read after unlockFrame(). The
    // signal follows the unlock, so its slots run without the lock, and it is not sent for
    // repaints that only cleared the widget.
    const QSize size = frame->size();
    d->frameProvider->unlockFrame();
    emit framePresented(size);
}

} // namespace ui::video
