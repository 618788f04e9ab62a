#include "ui/zez/LayeredWidget.h"
#include "ui/zez/LayeredWidget_p.h"
#include "ui/zez/UserAttention.h"

#include "diduda/base/ScreenArea.h"
#include "duzi/display/DisplayScale.h"
#include "ui/helpers/WindowFront.h"
#include "ui/zez/LayeredBackground.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace ui::zez {

namespace {

// Monotonic milliseconds, the clock window systems stamp input with.
qint64 monotonicNowMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// When the input happened: X servers (and compositors) stamp it with the monotonic clock in
// milliseconds, cut to 32 bits. A stamp that does not read as a recent moment on that clock (made
// up by a test, another clock) counts as the moment it is delivered.
qint64 happenedAtMs(const QInputEvent* event)
{
    constexpr quint32 kLatestDeliveryMs = 60000;
    const qint64 now = monotonicNowMs();
    const quint32 age = quint32(now) - quint32(event->timestamp());
    return age < kLatestDeliveryMs ? now - qint64(age) : now;
}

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
        const QRect area = window ? diduda::base::frameOnScreen(window)
                                  : (screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768));
        move(area.center() - rect().center());
        diduda::base::keepInsideScreen(this);
        // The keyboard goes back where it was once the card is answered.
        QPointer<QWidget> before = QApplication::focusWidget();
        connect(this, &LayeredWidget::finished, this, [before] {
            if (!before || !before->isVisible())
                return;
            before->activateWindow();
            before->setFocus(Qt::OtherFocusReason);
        });
        show();
        markShown();
        raise();
        activateWindow();
        takeFocus();
        return answer;
    }
    // A menu open, or another of the program's windows in use: they keep the user.
    const QWidget* active = QApplication::activeWindow();
    const bool userElsewhere = d->leavesTheUserWhereTheyAre
        && (QApplication::activePopupWidget() || (active && active != window && active->window() != window));
    if (!userElsewhere) {
        // The windows that belong to it (detached views, hint cards) stay above it: without a
        // window manager the raise alone would bury them.
        window->raise();
        ui::helpers::raiseItsWindows(window);
        window->activateWindow();
    }
    LayeredBackground::forWindow(window)->addLayeredWidget(this);
    return answer;
}

void LayeredWidget::takeFocus()
{
    QWidget* target = this;
    if (!focusProxy()) {
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                && w->testAttribute(Qt::WA_InputMethodEnabled)) {
                target = w;
                break;
            }
        }
    }
    target->setFocus(Qt::OtherFocusReason);
}

void LayeredWidget::markShown()
{
    d->shownAt = monotonicNowMs();
}

void LayeredWidget::setComesUnasked(bool unasked)
{
    d->unasked = unasked;
}

void LayeredWidget::setArmMs(int milliseconds)
{
    d->armMs = qMax(0, milliseconds);
}

int LayeredWidget::armMs() const
{
    return d->armMs;
}

void LayeredWidget::setLeavesTheUserWhereTheyAre(bool leaves)
{
    d->leavesTheUserWhereTheyAre = leaves;
}

bool LayeredWidget::takesPress(const QInputEvent* press) const
{
    return d->shownAt > 0 && happenedAtMs(press) >= d->shownAt + (d->unasked ? d->armMs : 0);
}

bool LayeredWidget::isArmed() const
{
    // A card in its first moments through the program's rule for unasked cards lets its input through.
    if (UserAttention::instance()->isFresh(this))
        return false;
    return d->shownAt > 0 && monotonicNowMs() >= d->shownAt + (d->unasked ? d->armMs : 0);
}

bool LayeredWidget::focusNextPrevChild(bool next)
{
    QList<QWidget*> chain;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain.append(w);
    }
    if (chain.isEmpty()) {
        setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    const int count = chain.size();
    const int at = chain.indexOf(QApplication::focusWidget());
    const int to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    chain.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool LayeredWidget::closesOnOutsideClick() const
{
    return false;
}

bool LayeredWidget::handlesKeys() const
{
    return false;
}

bool LayeredWidget::letsKeysThrough() const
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
