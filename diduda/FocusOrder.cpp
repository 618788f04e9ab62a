#include "diduda/FocusOrder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <algorithm>

namespace diduda {

namespace {

int depthOf(const QWidget* widget)
{
    int depth = 0;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        ++depth;
    return depth;
}

// Puts the stops of `panels` (one window's, none inside another) in that order: the first stop
// stays where it is, the others follow it. Widgets that take no focus keep their places.
void orderFocusChain(const QList<QWidget*>& panels)
{
    QList<QWidget*> live;
    for (QWidget* panel : panels) {
        if (panel && !live.contains(panel))
            live << panel;
    }
    if (live.isEmpty())
        return;
    QWidget* window = live.first()->window();
    QVector<QVector<QWidget*>> stops(live.size());
    QVector<QWidget*> handing;
    QWidget* w = window;
    do {
        const bool hands = w->focusProxy() != nullptr;
        if (hands || w->focusPolicy() != Qt::NoFocus) {
            for (int i = 0; i < live.size(); ++i) {
                if (live.at(i) == w || live.at(i)->isAncestorOf(w)) {
                    if (hands)
                        handing << w;
                    else
                        stops[i] << w;
                    break;
                }
            }
        }
        w = w->nextInFocusChain();
    } while (w && w != window);
    QVector<QWidget*> ordered;
    for (const QVector<QWidget*>& panelStops : std::as_const(stops))
        ordered += panelStops;
    // Tab reaching a widget that hands its focus on gives it to the one it hands to: it stands
    // right before that one, or Tab from a later stop would come back to it.
    struct Handing
    {
        QWidget* widget;
        QWidget* proxy;
        Qt::FocusPolicy policy;
    };
    QVector<Handing> unproxied;
    for (QWidget* hands : std::as_const(handing)) {
        QWidget* to = hands->focusProxy();
        while (to->focusProxy() && to->focusProxy() != hands)
            to = to->focusProxy();
        const int at = ordered.indexOf(to);
        if (at < 0)
            continue;
        ordered.insert(at, hands);
        unproxied.push_back({ hands, hands->focusProxy(), hands->focusPolicy() });
    }
    // Qt orders only widgets that take the focus themselves: for the moves these are such widgets.
    for (const Handing& h : std::as_const(unproxied)) {
        h.widget->setFocusProxy(nullptr);
        h.widget->setFocusPolicy(Qt::TabFocus);
    }
    for (int i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered.at(i - 1), ordered.at(i));
    for (const Handing& h : std::as_const(unproxied)) {
        h.widget->setFocusPolicy(h.policy);
        h.widget->setFocusProxy(h.proxy);
    }
}

class FocusOrderKeeper : public QObject
{
public:
    struct Root
    {
        QPointer<QWidget> root;
        std::function<QList<QWidget*>()> panels;
    };

    static FocusOrderKeeper* instance()
    {
        static QPointer<FocusOrderKeeper> keeper;
        if (!keeper && qApp) {
            keeper = new FocusOrderKeeper(qApp);
            qApp->installEventFilter(keeper);
        }
        return keeper;
    }

    void add(QWidget* root, std::function<QList<QWidget*>()> panels)
    {
        prune();
        for (Root& held : roots) {
            if (held.root == root) {
                held.panels = std::move(panels);
                return;
            }
        }
        roots.push_back({ root, std::move(panels) });
    }

    void orderWindow(QWidget* window)
    {
        prune();
        QVector<const Root*> inWindow;
        for (const Root& held : roots) {
            if (held.root->window() == window)
                inWindow << &held;
        }
        std::stable_sort(inWindow.begin(), inWindow.end(),
            [](const Root* a, const Root* b) { return depthOf(a->root) > depthOf(b->root); });
        for (const Root* held : inWindow)
            orderFocusChain(held->panels());
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return false;
        // A key a child ignores travels up its parents and comes by again: ordering an ordered
        // window moves nothing. (No event is told from the last by its address: key events are
        // made on the stack, one after the other at the same place.)
        orderWindow(static_cast<QWidget*>(watched)->window());
        return false;
    }

private:
    using QObject::QObject;

    void prune()
    {
        roots.erase(std::remove_if(roots.begin(), roots.end(), [](const Root& held) { return !held.root; }),
            roots.end());
    }

    std::vector<Root> roots;
};

} // namespace

void keepFocusOrder(QWidget* root, std::function<QList<QWidget*>()> panels)
{
    if (FocusOrderKeeper* keeper = root ? FocusOrderKeeper::instance() : nullptr)
        keeper->add(root, std::move(panels));
}

} // namespace diduda
