#pragma once

#include <QAccessibleWidget>

namespace diduda {

class ComboBox;

// A combo box for assistive clients: pressed, it opens its pop-up.
class AccessibleComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleComboBox(QWidget* widget);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    ComboBox* comboBox() const;
};

} // namespace diduda
