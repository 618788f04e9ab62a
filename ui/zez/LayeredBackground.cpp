#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredBackground_p.h"

#include "diduda/base/Translucency.h"
#include "ui/helpers/WindowFront.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/UserAttention.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace ui::zez {

namespace {

constexpr int kLayerFadeMs = 100;

QHash<QWidget*, QPointer<LayeredBackground>>& layersByWindow()
{
    static QHash<QWidget*, QPointer<LayeredBackground>> layers;
    return layers;
}

// Whether `widget` lies in a web view inside `card`.
bool inWebPage(const QWidget* widget, const QWidget* card)
{
    for (const QWidget* w = widget; w && w != card; w = w->parentWidget()) {
        if (w->inherits("QWebEngineView"))
            return true;
    }
    return false;
}

} // namespace

LayeredBackgroundPrivate::LayeredBackgroundPrivate(LayeredBackground* q)
    : QObject(nullptr)
    , q(q)
{
}

bool LayeredBackgroundPrivate::inLayer(const QObject* object) const
{
    if (!object || !object->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(object);
    return widget == q || q->isAncestorOf(widget);
}

bool LayeredBackgroundPrivate::coversWindowOf(const QObject* object) const
{
    if (!object || !object->isWidgetType())
        return false;
    const QWidget* top = static_cast<const QWidget*>(object)->window();
    return top == window || top == q;
}

void LayeredBackgroundPrivate::takeKeyboard()
{
    if (!filtering) {
        filtering = true;
        qApp->installEventFilter(this);
    }
    if (widgets.isEmpty() && window) {
        QWidget* focused = window->focusWidget();
        if (focused && !inLayer(focused))
            focusBefore = focused;
    }
    // Until the card itself has it the layer holds the keyboard: no key may land in the field
    // beneath.
    q->setFocus(Qt::OtherFocusReason);
}

void LayeredBackgroundPrivate::giveKeyboardBack()
{
    if (filtering) {
        filtering = false;
        qApp->removeEventFilter(this);
    }
    QWidget* back = std::exchange(focusBefore, nullptr);
    if (!back || !back->isVisible() || !back->isEnabled())
        return;
    // A separate layer window had the keyboard: its window takes it again.
    if (ownWindow && q->isActiveWindow())
        back->activateWindow();
    back->setFocus(Qt::OtherFocusReason);
}

void LayeredBackgroundPrivate::cardPresented()
{
    keysPressed.clear();
    buttonsPressed = Qt::NoButton;
}

bool LayeredBackgroundPrivate::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool keyEvent = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    const bool mouseEvent = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick;
    if (!keyEvent && !mouseEvent && type != QEvent::ShortcutOverride && type != QEvent::InputMethod)
        return false;
    if (!coversWindowOf(watched))
        return false;
    if (!inLayer(watched)) {
        // A card that came by itself a moment ago: what the user typed or clicked then was meant
        // for the window, and goes there.
        if (UserAttention::instance()->isFresh(q))
            return false;
        // A card that leaves the keyboard to the window (a walkthrough over a room, whose
        // push-to-talk key must still talk).
        if (LayeredWidget* shown = presenter->currentWidget(); shown && shown->letsKeysThrough()) {
            const QString text = keyEvent || type == QEvent::ShortcutOverride
                ? static_cast<const QKeyEvent*>(event)->text()
                : QString();
            if (text.isEmpty() || !text.at(0).isPrint())
                return false;
        }
        if (keyEvent && forwardToCard(static_cast<const QKeyEvent*>(event)))
            return true;
        // Nothing typed while a card is up reaches the window beneath it. A release of a key or
        // a button pressed there before the card came still ends that press where it began.
        return type != QEvent::KeyRelease && !mouseEvent;
    }
    if (type == QEvent::ShortcutOverride) {
        // The window's shortcuts belong to what lies beneath: the card takes its keys as keys.
        event->accept();
        return true;
    }
    if (type == QEvent::KeyRelease) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!key->isAutoRepeat() && !keysPressed.contains(key->key())) {
            giveReleaseBack(key);
            return true;
        }
    }
    LayeredWidget* card = presenter->currentWidget();
    const auto* widget = static_cast<const QWidget*>(watched);
    if (!card || !card->isVisible() || !(widget == card || card->isAncestorOf(widget)))
        return false;
    if (type == QEvent::InputMethod)
        return false;
    const auto* input = static_cast<const QInputEvent*>(event);
    const int what = keyEvent ? static_cast<const QKeyEvent*>(event)->key()
                              : int(static_cast<const QMouseEvent*>(event)->button());
    const bool repeat = keyEvent && static_cast<const QKeyEvent*>(event)->isAutoRepeat();
    if (judged.type == type && judged.stamp == input->timestamp() && judged.what == what
        && judged.repeat == repeat)
        return judged.blocked;
    judged = { type, input->timestamp(), what, repeat, blocksOnCard(card, input) };
    // A web page takes every key it is given and hands none back: Escape in a card's page closes
    // the card, as it does everywhere else on it.
    if (!judged.blocked && type == QEvent::KeyPress && !repeat && card->handlesDialogKeys()
        && card->isRejectKey(what) && inWebPage(widget, card)) {
        judged.blocked = true;
        card->reject();
    }
    return judged.blocked;
}

bool LayeredBackgroundPrivate::forwardToCard(const QKeyEvent* key)
{
    // A layer window of its own takes the keyboard a moment after it is asked to: the keys the
    // covered window gets until then are the card's.
    if (!ownWindow)
        return false;
    if (key->type() == QEvent::KeyRelease && !keysPressed.contains(key->key()))
        return false;
    QWidget* target = q->focusWidget();
    LayeredWidget* card = presenter->currentWidget();
    if (!target || !card || !(target == card || card->isAncestorOf(target)))
        return false;
    // The modifiers as the event holds them: those it reports for a modifier key are turned about.
    QKeyEvent forwarded(key->type(), key->key(), key->QInputEvent::modifiers(), key->nativeScanCode(),
        key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
    forwarded.setTimestamp(key->timestamp());
    QApplication::sendEvent(target, &forwarded);
    return true;
}

void LayeredBackgroundPrivate::giveReleaseBack(const QKeyEvent* key)
{
    QWidget* target = focusBefore ? focusBefore.data() : window.data();
    if (!target || inLayer(target))
        return;
    QKeyEvent release(key->type(), key->key(), key->QInputEvent::modifiers(), key->nativeScanCode(),
        key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
    release.setTimestamp(key->timestamp());
    QApplication::sendEvent(target, &release);
}

bool LayeredBackgroundPrivate::blocksOnCard(const LayeredWidget* card, const QInputEvent* input)
{
    const QEvent::Type type = input->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto* key = static_cast<const QKeyEvent*>(input);
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
            // Typed before the card could be seen: meant for what was there.
            if (!card->takesPress(key))
                return true;
            keysPressed.insert(key->key());
            return false;
        }
        // A repeat or release of a key not pressed on the card (held down before it showed: the
        // Return that sent a line, a letter being typed) is not the card's.
        if (!keysPressed.contains(key->key()))
            return true;
        if (type == QEvent::KeyRelease && !key->isAutoRepeat())
            keysPressed.remove(key->key());
        return false;
    }
    const auto* mouse = static_cast<const QMouseEvent*>(input);
    if (type == QEvent::MouseButtonPress) {
        if (!card->takesPress(mouse))
            return true;
        buttonsPressed |= mouse->button();
        return false;
    }
    // The release or double click of a press the card did not take.
    if (!(buttonsPressed & mouse->button()))
        return true;
    if (type == QEvent::MouseButtonRelease)
        buttonsPressed &= ~mouse->button();
    return false;
}

void LayeredBackgroundPrivate::dropWidget(QWidget* widget)
{
    const int index = widgets.indexOf(widget);
    if (index < 0)
        return;
    widgets.removeAt(index);
    widgets.removeAll(nullptr);
    if (widgets.isEmpty()) {
        giveKeyboardBack();
        presenter->setWidget(nullptr, kLayerFadeMs);
        return;
    }
    // The presented one left, or was deleted behind the presenter's back: the newest waiting one
    // comes up.
    if (widget == presenter->currentWidget() || !presenter->currentWidget())
        presenter->setWidget(qobject_cast<LayeredWidget*>(widgets.last().data()), kLayerFadeMs);
}

void LayeredBackgroundPrivate::dropLostWidgets()
{
    const int before = widgets.size();
    widgets.removeAll(QPointer<QWidget>());
    if (widgets.size() == before)
        return;
    if (widgets.isEmpty()) {
        giveKeyboardBack();
        presenter->setWidget(nullptr, kLayerFadeMs);
    } else if (!presenter->currentWidget())
        presenter->setWidget(qobject_cast<LayeredWidget*>(widgets.last().data()), kLayerFadeMs);
}

void LayeredBackgroundPrivate::presenterFinished()
{
    if (presenter->currentWidget() || leaving)
        return;
    leaving = true;
    if (window)
        layersByWindow().remove(window);
    q->hide();
    q->deleteLater();
}

LayeredBackground* LayeredBackground::existingFor(QWidget* window)
{
    LayeredBackground* layer = layersByWindow().value(window);
    return layer && !layer->d->leaving ? layer : nullptr;
}

LayeredBackground* LayeredBackground::forWindow(QWidget* window)
{
    if (LayeredBackground* layer = existingFor(window))
        return layer;
    // Offscreen there is no desktop to show through a translucent window: the child form.
    const bool ownWindow = QGuiApplication::platformName() != QLatin1String("offscreen")
        && diduda::base::translucentWindowsAvailable();
    auto* layer = new LayeredBackground(window, ownWindow);
    layersByWindow().insert(window, layer);
    return layer;
}

LayeredBackground::LayeredBackground(QWidget* window, bool ownWindow)
    : QWidget(ownWindow ? nullptr : window)
    , d(std::make_unique<LayeredBackgroundPrivate>(this))
{
    d->window = window;
    d->ownWindow = ownWindow;
    setObjectName(QStringLiteral("LayeredBackground"));
    if (ownWindow) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_TranslucentBackground);
        // Destroyed with the window it covers, like the child form.
        connect(window, &QObject::destroyed, this, &QObject::deleteLater);
        // A compositing manager that stops would leave the tint over black, hiding the window: the
        // layer goes on as the child form.
        diduda::base::followWindowTranslucency(this, [this](bool translucent) {
            if (!translucent)
                becomeChildOfWindow();
        });
    }
    d->presenter = new LayeredPresenter(this);
    connect(d->presenter, &LayeredPresenter::animationFinished, d.get(), [this] { d->presenterFinished(); });
    window->installEventFilter(this);
    followWindow();
}

LayeredBackground::~LayeredBackground()
{
    if (d->filtering)
        qApp->removeEventFilter(d.get());
    if (d->window) {
        d->window->removeEventFilter(this);
        if (layersByWindow().value(d->window) == this)
            layersByWindow().remove(d->window);
    }
}

void LayeredBackground::addLayeredWidget(QWidget* layeredWidget)
{
    if (!layeredWidget || d->widgets.contains(layeredWidget))
        return;
    followWindow();
    if (d->ownWindow && d->window && d->window->windowHandle()) {
        // Kept by a window manager above the window it covers only, not above every window of the
        // program (where a tool window without one goes), so the covered window's own windows can
        // come over it.
        if (!windowHandle())
            create();
        windowHandle()->setTransientParent(d->window->windowHandle());
    }
    d->takeKeyboard();
    d->presenter->setWidget(qobject_cast<LayeredWidget*>(layeredWidget), kLayerFadeMs);
    d->widgets.append(layeredWidget);
    show();
    raise();
    if (d->ownWindow && d->window) {
        // A layer window of its own goes over everything: the windows that belong to the covered
        // one (detached views, hint cards) come back above it, and again whenever a window manager
        // raises it.
        ui::helpers::raiseItsWindows(d->window);
        if (QWindow* handle = windowHandle())
            handle->installEventFilter(this);
        // An open menu keeps the keyboard: it closes if its window loses the activation.
        if (d->window->isActiveWindow() && !QApplication::activePopupWidget())
            activateWindow();
    }
    QTimer::singleShot(0, this, [this] {
        d->presenter->show();
        d->presenter->raise();
    });
    QPointer<QWidget> guarded(layeredWidget);
    if (auto* layered = qobject_cast<LayeredWidget*>(layeredWidget)) {
        connect(layered, &LayeredWidget::finished, d.get(), [this, guarded] { d->dropWidget(guarded); });
    }
    // A widget deleted without finishing leaves the list too, once it is gone: while it is being
    // destroyed it can no longer be read as a layered widget.
    connect(layeredWidget, &QObject::destroyed, d.get(),
        [this] { QTimer::singleShot(0, d.get(), [this] { d->dropLostWidgets(); }); });
    layeredWidget->show();
    if (auto* layered = qobject_cast<LayeredWidget*>(layeredWidget)) {
        layered->markShown();
        d->cardPresented();
        layered->takeFocus();
    }
}

QList<QWidget*> LayeredBackground::layeredWidgets() const
{
    QList<QWidget*> list;
    for (const QPointer<QWidget>& w : d->widgets) {
        if (w)
            list.append(w);
    }
    return list;
}

LayeredPresenter* LayeredBackground::presenter() const
{
    return d->presenter;
}

QWidget* LayeredBackground::coveredWindow() const
{
    return d->window;
}

void LayeredBackground::becomeChildOfWindow()
{
    if (!d->ownWindow || !d->window)
        return;
    const bool shown = isVisible();
    d->ownWindow = false;
    setAttribute(Qt::WA_TranslucentBackground, false);
    // A parent set anew resets the window flags: a plain child.
    setParent(d->window);
    followWindow();
    if (shown) {
        show();
        raise();
    }
}

void LayeredBackground::followWindow()
{
    if (!d->window)
        return;
    if (d->ownWindow)
        setGeometry(QRect(d->window->mapToGlobal(QPoint()), d->window->size()));
    else
        setGeometry(d->window->rect());
    d->presenter->setGeometry(rect());
}

void LayeredBackground::mousePressEvent(QMouseEvent* event)
{
    d->leftPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LayeredBackground::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !d->leftPressed)
        return;
    d->leftPressed = false;
    LayeredWidget* top = d->presenter->currentWidget();
    if (top && top->closesOnOutsideClick() && !top->geometry().contains(event->pos()))
        top->reject();
}

bool LayeredBackground::eventFilter(QObject* watched, QEvent* event)
{
    // A window manager raises the layer window as it maps and as it activates it.
    if (watched == windowHandle() && (event->type() == QEvent::Expose || event->type() == QEvent::FocusIn)
        && d->ownWindow && d->window && windowHandle()->isExposed())
        ui::helpers::raiseItsWindows(d->window);
    if (watched == d->window) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
            followWindow();
            break;
        case QEvent::ChildAdded:
            // A child shown later would otherwise lie above the layer.
            if (!d->ownWindow)
                QTimer::singleShot(0, this, [this] { raise(); });
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui::zez
