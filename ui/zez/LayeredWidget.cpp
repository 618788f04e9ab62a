#include "ui/zez/LayeredWidget.h"
#include "ui/zez/LayeredWidget_p.h"

#include "duzi/display/DisplayScale.h"
#include "diduda/base/ScreenArea.h"
#include "ui/helpers/WindowFront.h"
#include "ui/zez/LayeredBackground.h"

#include <QCloseEvent>
#include <QLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace ui::zez {

namespace {

QList<LayeredWidget*>& layeredWidgetRegistry()
{
    static QList<LayeredWidget*> widgets;
    return widgets;
}

} // namespace

LayeredWidget::LayeredWidget()
    : QWidget(nullptr)
    , d(std::make_unique<LayeredWidgetPrivate>())
{
    d->reply = new duzi::base::Reply<bool>;
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    layeredWidgetRegistry().append(this);
}

LayeredWidget::~LayeredWidget()
{
    layeredWidgetRegistry().removeOne(this);
    // Gone before an answer: the caller still hears one, a refusal.
    if (!d->finished && d->reply) {
        d->finished = true;
        d->reply->setValue(false);
        d->reply->finishLater();
    }
}

void LayeredWidget::setOpaquePaint(bool opaque)
{
    d->opaquePaint = opaque;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    update();
}

bool LayeredWidget::isOpaquePaint() const
{
    return d->opaquePaint;
}

bool LayeredWidget::isFinished() const
{
    return d->finished;
}

bool LayeredWidget::result() const
{
    return d->result;
}

QList<LayeredWidget*> LayeredWidget::allLayeredWidgets()
{
    return layeredWidgetRegistry();
}

bool LayeredWidget::finish(bool accepted)
{
    if (d->finished)
        return false;
    d->finished = true;
    d->result = accepted;
    if (d->reply) {
        d->reply->setValue(accepted);
        d->reply->finishLater();
    }
    emit finished();
    return true;
}

void LayeredWidget::accept()
{
    if (finish(true))
        close();
}

void LayeredWidget::reject()
{
    if (finish(false))
        close();
}

void LayeredWidget::fitInto(const QSize& available)
{
    const int margin = dpiScaledX(20);
    // A page never shown keeps the hints its layouts cached before its texts were set: hidden
    // children do not tell their layouts when they change.
    for (QLayout* layout : findChildren<QLayout*>())
        layout->invalidate();
    const QSize hint = sizeHint().isValid() ? sizeHint() : size();
    // Within the widget's own width limits, so the height is asked for the width it will have.
    const int width = qMin(qBound(minimumWidth(), hint.width(), maximumWidth()), available.width() - margin);
    int height = qMin(hint.height(), available.height() - margin);
    // Wrapped text: the height its layout needs at the width it gets.
    if (hasHeightForWidth() && heightForWidth(width) > 0)
        height = qMin(heightForWidth(width), available.height() - margin);
    resize(qMax(width, 0), qMax(height, 0));
}

duzi::base::Reply<bool>* LayeredWidget::showOver(QWidget* host)
{
    duzi::base::Reply<bool>* answer = d->reply.data();
    if (d->finished)
        return answer;
    if (closesOtherOverlays()) {
        for (LayeredWidget* other : allLayeredWidgets()) {
            if (other != this)
                other->reject();
        }
    }
    QWidget* window = host ? host->window() : nullptr;
    if (!testAttribute(Qt::WA_Resized)) {
        if (window)
            fitInto(window->size());
        else
            resize(sizeHint());
    }
    if (keepsFixedSize())
        setFixedSize(size());

    if (showsInOwnWindow(host)) {
        setParent(nullptr);
        setWindowFlags(Qt::Dialog);
        const QRect area = window ? window->frameGeometry()
                                  : (screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768));
        move(area.center() - rect().center());
        diduda::base::keepInsideScreen(this);
        show();
        raise();
        activateWindow();
        return answer;
    }
    // The tool windows that belong above it (hint cards) come along: without a window manager
    // the raise alone would bury them behind it.
    ui::helpers::raiseWithItsToolWindows(window);
    window->activateWindow();
    LayeredBackground::forWindow(window)->addLayeredWidget(this);
    return answer;
}

bool LayeredWidget::closesOnOutsideClick() const
{
    return false;
}

bool LayeredWidget::handlesKeys() const
{
    return false;
}

bool LayeredWidget::handlesDialogKeys() const
{
    return handlesKeys();
}

bool LayeredWidget::closesOtherOverlays() const
{
    return false;
}

bool LayeredWidget::rejectsOnClose() const
{
    return true;
}

bool LayeredWidget::fixesSizeOnShow() const
{
    return true;
}

bool LayeredWidget::keepsFixedSize() const
{
    return fixesSizeOnShow();
}

bool LayeredWidget::isAcceptKey(int key) const
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool LayeredWidget::isRejectKey(int key) const
{
    return key == Qt::Key_Escape;
}

bool LayeredWidget::showsInOwnWindow(QWidget* host) const
{
    QWidget* window = host ? host->window() : nullptr;
    if (!window || window == this)
        return true;
    const QSize least = minimumSize().expandedTo(minimumSizeHint());
    return window->width() < least.width() || window->height() < least.height();
}

void LayeredWidget::paintEvent(QPaintEvent*)
{
    if (!d->opaquePaint)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void LayeredWidget::mousePressEvent(QMouseEvent* event)
{
    // Clicks on the card stay with the card, never reaching the layer behind.
    event->accept();
}

void LayeredWidget::keyPressEvent(QKeyEvent* event)
{
    if (handlesDialogKeys() && !event->isAutoRepeat()) {
        if (isAcceptKey(event->key())) {
            event->accept();
            accept();
            return;
        }
        if (isRejectKey(event->key())) {
            event->accept();
            reject();
            return;
        }
    }
    // Escape asks every card to close, as its x does; one that ignores close requests stays.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat() && !isFinished()) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LayeredWidget::keyReleaseEvent(QKeyEvent* event)
{
    // Acting on the press alone: the release of a key pressed before the widget was shown (the
    // Return that opened it) must not answer it at once.
    if (event->key() == Qt::Key_Escape
        || (handlesDialogKeys() && (isAcceptKey(event->key()) || isRejectKey(event->key())))) {
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void LayeredWidget::closeEvent(QCloseEvent* event)
{
    if (!d->finished) {
        if (!rejectsOnClose()) {
            event->ignore();
            return;
        }
        finish(false);
    }
    QWidget::closeEvent(event);
}

} // namespace ui::zez
