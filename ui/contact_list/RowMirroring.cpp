/*
 * Keeps hand-placed children and margins mirrored with the layout direction. The left-to-right
 * values are stored as dynamic properties on the child or layout, and the real geometry is
 * recomputed from them each time, so repeated direction changes never accumulate. One event filter
 * per row, found again by its object name, triggers the recomputation on resize and direction
 * events.
 */
#include "ui/contact_list/RowMirroring.h"

#include <QEvent>
#include <QLayout>
#include <QStyle>
#include <QWidget>

namespace ui::contact_list {

namespace {

constexpr const char* kLeftToRightPoint = "_rowLeftToRightPoint";
constexpr const char* kWatcherName = "_rowMirroringWatcher";
constexpr const char* kLeftToRightMargins = "_rowLeftToRightMargins";

template <typename Target> void applyMargins(Target* target, const QWidget* owner)
{
    const QVariant stored = target->property(kLeftToRightMargins);
    if (!stored.isValid() || !owner)
        return;
    const QVariantList sides = stored.toList();
    if (sides.size() != 4)
        return;
    const QMargins ltr(sides[0].toInt(), sides[1].toInt(), sides[2].toInt(), sides[3].toInt());
    // Only left and right trade places: stored margins 20, 5, 22, 5 become 22, 5, 20, 5 under a
    // right-to-left owner.
    target->setContentsMargins(owner->layoutDirection() == Qt::RightToLeft
            ? QMargins(ltr.right(), ltr.top(), ltr.left(), ltr.bottom())
            : ltr);
}

void storeMargins(QObject* target, const QMargins& ltr)
{
    target->setProperty(
        kLeftToRightMargins, QVariantList { ltr.left(), ltr.top(), ltr.right(), ltr.bottom() });
}

void applyPlacement(QWidget* child)
{
    const QVariant stored = child->property(kLeftToRightPoint);
    QWidget* row = child->parentWidget();
    if (!stored.isValid() || !row)
        return;
    const QRect ltr(stored.toPoint(), child->size());
    // In a right-to-left row 200 wide, a child 30 wide stored at x = 10 moves to 200 - 10 - 30 =
    // 160. The result depends on both widths, which is why both are watched.
    child->move(QStyle::visualRect(row->layoutDirection(), row->rect(), ltr).topLeft());
}

// Re-places the row's mirrored children when the row's width or direction changes,
// and a child when its own width changes.
class MirroringWatcher : public QObject
{
public:
    explicit MirroringWatcher(QWidget* row)
        : QObject(row)
        , row_(row)
    {
        setObjectName(QString::fromLatin1(kWatcherName));
        row->installEventFilter(this);
    }

    void watch(QWidget* child)
    {
        child->removeEventFilter(this);
        child->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == row_) {
            if (type == QEvent::Resize || type == QEvent::LayoutDirectionChange) {
                for (QObject* object : row_->children())
                    if (auto* child = qobject_cast<QWidget*>(object))
                        applyPlacement(child);
            }
            if (type == QEvent::LayoutDirectionChange) {
                // The layout search is recursive, unlike the widget search below; objects without
                // stored margins are skipped in applyMargins.
                for (QLayout* layout : row_->findChildren<QLayout*>())
                    applyMargins(layout, layout->parentWidget());
                for (QWidget* child : row_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    applyMargins(child, child);
            }
        } else if (type == QEvent::Resize || type == QEvent::LayoutDirectionChange) {
            // A child that has since moved to another parent is left alone by this row's watcher.
            if (auto* child = qobject_cast<QWidget*>(watched); child && child->parentWidget() == row_)
                applyPlacement(child);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* row_;
};

MirroringWatcher* watcherOf(QWidget* row)
{
    // The class has no Q_OBJECT, so it cannot be looked up by type; the cast relies on no other
    // direct child of the row using this name.
    auto* watcher = static_cast<MirroringWatcher*>(
        row->findChild<QObject*>(QString::fromLatin1(kWatcherName), Qt::FindDirectChildrenOnly));
    return watcher ? watcher : new MirroringWatcher(row);
}

} // namespace

void placeMirrored(QWidget* child, const QPoint& leftToRight)
{
    QWidget* row = child->parentWidget();
    // With no parent there is no width to mirror in, and the point is not stored, so a later
    // parent needs a new call.
    if (!row) {
        child->move(leftToRight);
        return;
    }
    watcherOf(row)->watch(child);
    child->setProperty(kLeftToRightPoint, leftToRight);
    applyPlacement(child);
}

void setMirroredMargins(QLayout* layout, const QMargins& leftToRight)
{
    storeMargins(layout, leftToRight);
    // A layout not yet installed on a widget has its margins stored but not applied.
    if (QWidget* owner = layout->parentWidget())
        watcherOf(owner);
    applyMargins(layout, layout->parentWidget());
}

void setMirroredMargins(QWidget* widget, const QMargins& leftToRight)
{
    storeMargins(widget, leftToRight);
    if (QWidget* row = widget->parentWidget())
        watcherOf(row);
    applyMargins(widget, widget);
}

} // namespace ui::contact_list
