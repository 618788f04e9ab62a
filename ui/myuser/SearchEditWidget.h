#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace ui::controls {

// A search line with a close button.
class SearchEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SearchEditWidget(QWidget* parent = nullptr);

    // Names the close button and the input field after the prefix for assistive tools.
    void setAccessiblePrefix(const QString& prefix);
    void setMaxLength(int length);
    int maxLength() const;
    void clear();
    QString text() const;
    QLineEdit* lineEdit() const { return edit_; }

signals:
    void textEdited(const QString& text);
    void enterKeyPressed();
    void closed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* edit_ = nullptr;
    QToolButton* closeButton_ = nullptr;
};

} // namespace ui::controls
