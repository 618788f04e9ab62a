#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace diduda {
class IconedButton;
} // namespace diduda

namespace ui::widgets {

// One console row: a copy button, a key, its value (read-only unless the owner says otherwise) and
// an action button the owner shows when the row has one.
class KeyValueText : public QWidget
{
    Q_OBJECT

public:
    explicit KeyValueText(QWidget* parent = nullptr);
    KeyValueText(const QString& key, QWidget* parent = nullptr);

    void setKey(const QString& key);
    // Never emits valueChanged: only the user's edits do.
    void setValue(const QString& value);
    void setReadOnly(bool readOnly);
    void setActionButtonVisible(bool visible);

    diduda::IconedButton* copyButton() const { return copyButton_; }
    QLabel* keyLabel() const { return keyLabel_; }
    QLineEdit* valueEdit() const { return valueEdit_; }
    QPushButton* actionButton() const { return actionButton_; }

signals:
    void valueChanged();
    void actionButtonClicked();

private:
    diduda::IconedButton* copyButton_ = nullptr;
    QLabel* keyLabel_ = nullptr;
    QLineEdit* valueEdit_ = nullptr;
    QPushButton* actionButton_ = nullptr;
};

} // namespace ui::widgets
