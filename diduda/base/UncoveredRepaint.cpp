#include "diduda/base/UncoveredRepaint.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace diduda::base {

namespace {

// Wider than any compositing manager's shadow at the usual settings, in device-independent pixels.
QMargins shadowMargins()
{
    return { 40, 40, 40, 40 };
}

class UncoveredRepaint : public QObject
{
public:
    explicit UncoveredRepaint(QObject* parent)
        : QObject(parent)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Hide || !watched->isWidgetType())
            return false;
        const auto* gone = static_cast<QWidget*>(watched);
        if (!gone->isWindow())
            return false;
        // A compositing manager draws its shadow round the window, outside its frame, and puts back
        // only what the windows beneath paint again: the shadow would stay on them.
        const QRect area = gone->frameGeometry().marginsAdded(shadowMargins());
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == gone || !window->isVisible() || !window->windowHandle()
                || !window->windowHandle()->isExposed())
                continue;
            const QRect covered = area & QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
            if (!covered.isEmpty())
                window->update(covered.translated(-window->mapToGlobal(QPoint(0, 0))));
        }
        return false;
    }
};

} // namespace

void repaintUncoveredWindows()
{
    static QPointer<UncoveredRepaint> installed;
    if (installed || !qApp)
        return;
    installed = new UncoveredRepaint(qApp);
    qApp->installEventFilter(installed);
}

} // namespace diduda::base
