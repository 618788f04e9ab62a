#include "ui/AccessibilityFactory.h"

#include "ui/contact_list/ZulItemWidgetInterface.h"
#include "ui/rooms/browser/CategoriesView.h"
#include "ui/rooms/tiles/RoomTiles.h"
#include "ui/settings/AppearanceControls.h"
#include "ui/widgets/AddZulItemWidget.h"

#include <QDebug>
#include <QMetaMethod>
#include <QWidget>

namespace ui {

namespace {

// The rows' own name: the accessible name, else the object name.
QString rowName(const QWidget* widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    return widget->objectName();
}

} // namespace

QAccessibleInterface* accessibilityFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("ui::widgets::AddZulItemWidget"))
        return new AccessibleAddZulItem(widget);
    if (className == QLatin1String("ui::contact_list::ZulItemWidgetInterface")
        || className == QLatin1String("ui::contact_list::ZulCompactItemWidget")
        || className == QLatin1String("ui::contact_list::ZulItemWidget"))
        return new AccessibleZulItem(widget);
    if (className == QLatin1String("ui::rooms::CategoryItem"))
        return new AccessibleRoomCategoryItem(widget);
    if (className == QLatin1String("ui::rooms::RoomTiles"))
        return new AccessibleRoomTiles(widget);
    if (className == QLatin1String("ui::settings::MyTextColorClickableWidget"))
        return new AccessibleMyTextColorClickableWidget(widget);
    return nullptr;
}

AccessibleRowBase::AccessibleRowBase(QWidget* widget, const QMetaMethod& controllingSignal)
    : QAccessibleWidget(widget, QAccessible::Client, QString())
{
    // Taken from the signal itself, so a renamed signal stops the build instead of the relation.
    Q_ASSERT(controllingSignal.methodType() == QMetaMethod::Signal);
    addControllingSignal(QString::fromLatin1(controllingSignal.methodSignature()));
}

QString AccessibleRowBase::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = rowName(widget());
        if (!name.isEmpty())
            return name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::Role AccessibleRowBase::role() const
{
    return QAccessible::Button;
}

QAccessible::State AccessibleRowBase::state() const
{
    return QAccessibleWidget::state();
}

QStringList AccessibleRowBase::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction() << showMenuAction();
    names << QAccessibleWidget::actionNames();
    qDebug() << "actionNames" << names;
    return names;
}

void AccessibleRowBase::doAction(const QString& actionName)
{
    qDebug() << "doAction" << actionName;
    if (!widget()->isEnabled())
        return;
    if (actionName == pressAction())
        press();
    else if (actionName == showMenuAction())
        showMenu();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleRowBase::keyBindingsForAction(const QString&) const
{
    return {};
}

void AccessibleRowBase::showMenu()
{
    emit widget()->customContextMenuRequested(QPoint(0, 0));
}

AccessibleAddZulItem::AccessibleAddZulItem(QWidget* widget)
    : AccessibleRowBase(widget, QMetaMethod::fromSignal(&widgets::AddZulItemWidget::openIMRequested))
{
}

void AccessibleAddZulItem::press()
{
    if (auto* row = qobject_cast<widgets::AddZulItemWidget*>(widget()))
        emit row->openIMRequested(row->userId());
}

AccessibleZulItem::AccessibleZulItem(QWidget* widget)
    : AccessibleRowBase(widget, QMetaMethod::fromSignal(&contact_list::ZulItemWidgetInterface::clicked))
{
}

void AccessibleZulItem::press()
{
    if (auto* row = qobject_cast<contact_list::ZulItemWidgetInterface*>(widget()))
        emit row->clicked();
}

AccessibleRoomCategoryItem::AccessibleRoomCategoryItem(QWidget* widget)
    : AccessibleRowBase(widget, QMetaMethod::fromSignal(&rooms::CategoryItem::triggered))
{
}

void AccessibleRoomCategoryItem::press()
{
    if (auto* row = qobject_cast<rooms::CategoryItem*>(widget()))
        emit row->triggered();
}

AccessibleRoomTiles::AccessibleRoomTiles(QWidget* widget)
    : AccessibleRowBase(widget, QMetaMethod::fromSignal(&rooms::RoomTiles::clicked))
{
}

void AccessibleRoomTiles::press()
{
    if (auto* row = qobject_cast<rooms::RoomTiles*>(widget()))
        emit row->clicked(row->roomId());
}

void AccessibleRoomTiles::showMenu()
{
    if (auto* row = qobject_cast<rooms::RoomTiles*>(widget()))
        emit row->contextMenuRequested(row->roomId());
}

AccessibleMyTextColorClickableWidget::AccessibleMyTextColorClickableWidget(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Client, QString())
{
}

QString AccessibleMyTextColorClickableWidget::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = rowName(widget());
        if (!name.isEmpty())
            return name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::Role AccessibleMyTextColorClickableWidget::role() const
{
    return QAccessible::Button;
}

QStringList AccessibleMyTextColorClickableWidget::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void AccessibleMyTextColorClickableWidget::doAction(const QString& actionName)
{
    auto* swatch = qobject_cast<settings::MyTextColorClickableWidget*>(widget());
    if (swatch && swatch->isEnabled() && actionName == pressAction())
        emit swatch->clicked();
}

QStringList AccessibleMyTextColorClickableWidget::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace ui
