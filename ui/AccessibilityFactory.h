#pragma once

#include <QAccessibleWidget>

class QAccessibleInterface;
class QMetaMethod;
class QObject;
class QString;

namespace ui {

// The interfaces of the application's custom list rows: buttons with a press and a show-menu
// action, so screen readers and UI automation can use them. Installed after the widget library's.
QAccessibleInterface* accessibilityFactory(const QString& className, QObject* object);

// A row that acts through signals: a press and a menu request, both only while enabled.
class AccessibleRowBase : public QAccessibleWidget
{
public:
    AccessibleRowBase(QWidget* widget, const QMetaMethod& controllingSignal);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

protected:
    virtual void press() = 0;
    virtual void showMenu();
};

class AccessibleAddZulItem : public AccessibleRowBase
{
public:
    explicit AccessibleAddZulItem(QWidget* widget);

protected:
    void press() override;
};

class AccessibleZulItem : public AccessibleRowBase
{
public:
    explicit AccessibleZulItem(QWidget* widget);

protected:
    void press() override;
};

class AccessibleRoomCategoryItem : public AccessibleRowBase
{
public:
    explicit AccessibleRoomCategoryItem(QWidget* widget);

protected:
    void press() override;
};

class AccessibleRoomTiles : public AccessibleRowBase
{
public:
    explicit AccessibleRoomTiles(QWidget* widget);

protected:
    void press() override;
    void showMenu() override;
};

// The text colour swatch of the settings: a press only.
class AccessibleMyTextColorClickableWidget : public QAccessibleWidget
{
public:
    explicit AccessibleMyTextColorClickableWidget(QWidget* widget);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};

// A row of a chat log: a list item read with what it shows (who, the line, when).
class AccessibleChatLine : public QAccessibleWidget
{
public:
    explicit AccessibleChatLine(QWidget* widget);

    QString text(QAccessible::Text t) const override;
};

// The settings' stepped sliders: a slider with its value, moved a point at a time.
class AccessibleFixedPointsSlider : public QAccessibleWidget
{
public:
    explicit AccessibleFixedPointsSlider(QWidget* widget);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};

} // namespace ui
