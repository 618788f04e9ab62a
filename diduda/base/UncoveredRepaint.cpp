#include "diduda/base/UncoveredRepaint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace diduda::base {

namespace {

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
        const QRect area = gone->frameGeometry();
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
