#pragma once

#include <QAccessibleWidget>
#include <QVector>

namespace diduda {

class PlainText;

// A text label for assistive clients: static text read whole (or the role its owner declares, a
// heading), a clickable one a button; each link inside it a child that can be pressed.
class AccessiblePlainText : public QAccessibleWidget
{
public:
    explicit AccessiblePlainText(QWidget* widget);
    ~AccessiblePlainText() override;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    struct Link
    {
        QString text;
        QString href;
    };
    // The links of the shown text, in reading order.
    QVector<Link> links() const;

private:
    PlainText* label() const;
    // One interface per link index, made on first ask and dropped with this one.
    mutable QVector<QAccessible::Id> linkIds_;
};

} // namespace diduda
