#include "diduda/base/UncoveredRepaint.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QTimer>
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
        repaint(area, gone);
        // Once more after the compositing manager has taken the window away: painted before that,
        // what lies beneath may be composed under the gone window's last picture and stay so.
        QTimer::singleShot(kAgainMs, this, [area] { repaint(area, nullptr); });
        return false;
    }

private:
    static constexpr int kAgainMs = 150;

    static void repaint(const QRect& area, const QWidget* gone)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == gone || !window->isVisible() || !window->windowHandle()
                || !window->windowHandle()->isExposed())
                continue;
            const QRect covered = area & QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
            if (!covered.isEmpty())
                updateUnder(window, covered);
        }
    }

    // An update of a widget leaves out what its opaque children cover (they are taken to be
    // unchanged): each widget under the area is updated itself, native ones (web pages, videos)
    // included. Children lie within their parent, so one outside the area has none inside it.
    static void updateUnder(QWidget* widget, const QRect& area)
    {
        const QPoint at = widget->mapToGlobal(QPoint(0, 0));
        const QRect under = area & QRect(at, widget->size());
        if (under.isEmpty())
            return;
        widget->update(under.translated(-at));
        for (QObject* child : widget->children()) {
            if (!child->isWidgetType())
                continue;
            auto* part = static_cast<QWidget*>(child);
            if (part->isVisible() && !part->isWindow())
                updateUnder(part, under);
        }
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
