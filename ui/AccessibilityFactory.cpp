/*
 * Turns the program's own clickable rows, chat lines, colour swatch and stepped slider into
 * objects that Qt's accessibility layer can read and operate. Qt offers a widget's class name to
 * accessibilityFactory, which judges by the widget's place in the tree first and by the name
 * second. A client's questions then arrive at text, role and actionNames, and its commands at
 * doAction. The rows share AccessibleRowBase, whose doAction checks the enabled state and the
 * action name and leaves the signal to be emitted to press and showMenu.
 */
#include "ui/AccessibilityFactory.h"

#include "diduda/AccessibleNames.h"

#include "diduda/PlainText.h"
#include "ui/chatlog/ChatlogView.h"
#include "ui/chatlog/SpacerBetweenMessageGroupsWidget.h"
#include "ui/contact_list/ZulItemWidgetInterface.h"
#include "ui/rooms/browser/CategoriesView.h"
#include "ui/rooms/tiles/RoomTiles.h"
#include "ui/settings/AppearanceControls.h"
#include "ui/widgets/AddZulItemWidget.h"
#include "ui/widgets/FixedPointsSlider.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QTextEdit>
#include <QWidget>

namespace ui {

namespace {

// A row widget the chat log shows a line in: a child of a chat log's viewport (the space between
// groups of lines holds nothing to read).
bool isChatLine(const QWidget* widget)
{
    const QWidget* viewport = widget->parentWidget();
    auto* log = viewport ? qobject_cast<const chatlog::ChatlogView*>(viewport->parentWidget()) : nullptr;
    // The grandparent test alone would also accept children of other direct children of the log,
    // such as its scroll bar containers. Comparing with viewport() rules them out, and a label
    // nested inside a row fails too, as its grandparent is not the log.
    return log && log->viewport() == viewport;
}

} // namespace

// Qt asks with the object's own class name first and then with those of its base classes, until a
// factory returns an interface. Exact comparisons therefore also serve subclasses, and a null
// result passes the question on instead of ending it.
QAccessibleInterface* accessibilityFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Whatever its class: the rows are of many kinds, each read the same way.
    if (isChatLine(widget) && !qobject_cast<chatlog::SpacerBetweenMessageGroupsWidget*>(widget))
        return new AccessibleChatLine(widget);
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
    if (className == QLatin1String("ui::widgets::FixedPointsSlider"))
        return new AccessibleFixedPointsSlider(widget);
    return nullptr;
}

AccessibleRowBase::AccessibleRowBase(QWidget* widget, const QMetaMethod& controllingSignal)
    : QAccessibleWidget(widget, QAccessible::Client, QString())
{
    // Taken from the signal itself, so a renamed signal stops the build instead of the relation.
    Q_ASSERT(controllingSignal.methodType() == QMetaMethod::Signal);
    // The signature is stored with its parameter types, as in "clicked()". QAccessibleWidget looks
    // up the receivers connected to that signal and reports them as related to this row.
    addControllingSignal(QString::fromLatin1(controllingSignal.methodSignature()));
}

QString AccessibleRowBase::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return diduda::readableName(widget());
    if (t == QAccessible::Description)
        return diduda::readableDescription(widget(), diduda::readableName(widget()));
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
    // The row's own actions come first. A disabled row adds none of them and lists just what the
    // base class gives.
    names << QAccessibleWidget::actionNames();
    qDebug() << "actionNames" << names;
    return names;
}

void AccessibleRowBase::doAction(const QString& actionName)
{
    qDebug() << "doAction" << actionName;
    // A client may act on a list it fetched while the row was still enabled, so the state is
    // tested again here and not only in actionNames.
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
    // Emitted directly, without a context menu event, so it reaches the connected slots whatever
    // the widget's context menu policy is. The point is in the widget's own coordinates: its top
    // left corner.
    emit widget()->customContextMenuRequested(QPoint(0, 0));
}

AccessibleAddZulItem::AccessibleAddZulItem(QWidget* widget)
    : AccessibleRowBase(widget, QMetaMethod::fromSignal(&widgets::AddZulItemWidget::openIMRequested))
{
}

void AccessibleAddZulItem::press()
{
    // The interface holds a plain QWidget, so the cast finds the type that has the signal; for
    // another type the press does nothing. The user id travels with the signal.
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

// These tiles report a menu request through a signal of their own that carries the room id, so the
// base class's customContextMenuRequested is replaced, not added to.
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
    if (t == QAccessible::Name)
        return diduda::readableName(widget());
    if (t == QAccessible::Description)
        return diduda::readableDescription(widget(), diduda::readableName(widget()));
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

AccessibleChatLine::AccessibleChatLine(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::ListItem, QString())
{
}

QString AccessibleChatLine::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    QStringList texts;
    // The search is recursive and lists a parent before its children, siblings in the order the
    // parent holds them. That order, not the position on screen, decides how the line is read.
    for (const QWidget* child : widget()->findChildren<QWidget*>()) {
        // Visibility is judged relative to the row: a child hidden inside it is skipped, while a
        // row whose window is hidden still has a name.
        if (!child->isVisibleTo(widget()))
            continue;
        QString text;
        if (auto* document = qobject_cast<const QTextEdit*>(child))
            text = document->toPlainText();
        else if (auto* plain = qobject_cast<const diduda::PlainText*>(child))
            text = plain->text();
        else if (auto* label = qobject_cast<const QLabel*>(child))
            text = label->text();
        // Other kinds of widget leave the text empty. The test for emptiness comes after
        // readableText, so a text reduced to nothing adds no stray separator: "Ann", "" and "Hi"
        // are joined as "Ann, Hi".
        text = diduda::readableText(text);
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(QStringLiteral(", "));
}

AccessibleFixedPointsSlider::AccessibleFixedPointsSlider(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Slider, QString())
{
    addControllingSignal(QString::fromLatin1(
        QMetaMethod::fromSignal(&widgets::FixedPointsSlider::valueChanged).methodSignature()));
}

QString AccessibleFixedPointsSlider::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return diduda::readableName(widget());
    if (t == QAccessible::Description)
        return diduda::readableDescription(widget(), diduda::readableName(widget()));
    // Should the cast fail, control falls through to the base class's answer below.
    if (t == QAccessible::Value) {
        if (auto* slider = qobject_cast<widgets::FixedPointsSlider*>(widget()))
            return slider->valueText();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::Role AccessibleFixedPointsSlider::role() const
{
    return QAccessible::Slider;
}

QStringList AccessibleFixedPointsSlider::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << increaseAction() << decreaseAction();
    return names + QAccessibleWidget::actionNames();
}

void AccessibleFixedPointsSlider::doAction(const QString& actionName)
{
    if (!widget()->isEnabled())
        return;
    // The next point, as the arrow keys choose it, signalled as the user's choice.
    const bool increase = actionName == increaseAction();
    // Anything but the two steps, such as setting the focus, goes to the base class.
    if (!increase && actionName != decreaseAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    QKeyEvent press(QEvent::KeyPress, increase ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack, and it goes
    // straight to the slider even when another widget has the keyboard focus.
    QCoreApplication::sendEvent(widget(), &press);
}

QStringList AccessibleFixedPointsSlider::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace ui
