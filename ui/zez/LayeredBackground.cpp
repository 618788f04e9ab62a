#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredBackground_p.h"

#include "diduda/base/Translucency.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredWidget.h"

#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QTimer>

namespace ui::zez {

namespace {

constexpr int kLayerFadeMs = 100;

QHash<QWidget*, QPointer<LayeredBackground>>& layersByWindow()
{
    static QHash<QWidget*, QPointer<LayeredBackground>> layers;
    return layers;
}

} // namespace

LayeredBackgroundPrivate::LayeredBackgroundPrivate(LayeredBackground* q)
    : QObject(nullptr)
    , q(q)
{
}

void LayeredBackgroundPrivate::dropWidget(QWidget* widget)
{
    const int index = widgets.indexOf(widget);
    if (index < 0)
        return;
    widgets.removeAt(index);
    widgets.removeAll(nullptr);
    if (widgets.isEmpty()) {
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
    if (widgets.isEmpty())
        presenter->setWidget(nullptr, kLayerFadeMs);
    else if (!presenter->currentWidget())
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
    d->presenter->setWidget(qobject_cast<LayeredWidget*>(layeredWidget), kLayerFadeMs);
    d->widgets.append(layeredWidget);
    show();
    raise();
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
