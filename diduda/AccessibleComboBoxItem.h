#pragma once

#include <QAccessibleWidget>

namespace diduda {

class ComboBoxItem;

// One row of a combo box's pop-up for assistive clients: pressed, it becomes the box's choice.
class AccessibleComboBoxItem : public QAccessibleWidget
{
public:
    explicit AccessibleComboBoxItem(QWidget* widget);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    ComboBoxItem* item() const;
};

} // namespace diduda
