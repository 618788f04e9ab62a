#pragma once

#include <QAccessibleWidget>

namespace diduda {

class BaseButton;

// A library button (check boxes and radio buttons included) for assistive clients: pressed, or
// toggled when it is a check box; a checkable button of an exclusive group is a radio button.
class AccessibleBaseButton : public QAccessibleWidget
{
public:
    explicit AccessibleBaseButton(QWidget* widget);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    BaseButton* button() const;
};

} // namespace diduda
