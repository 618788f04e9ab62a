#pragma once

#include <QWidget>

#include <memory>

class QLineEdit;

namespace ui::controls {

class SearchEditWidgetPrivate;

// A one-line search field: magnifier, frameless edit and a close cross. It only reports what
// happens; filtering is up to the owner. Takes the keyboard focus back when another component
// announces on the event bus that it let go of it.
class SearchEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SearchEditWidget(QWidget* parent = nullptr);
    ~SearchEditWidget() override;

    // Assistive names of the input and the close button start with the prefix.
    void setAccessiblePrefix(const QString& prefix);
    void setMaxLength(int length);
    int maxLength() const;
    QString text() const;
    // Emits textEdited with the empty text.
    void clear();
    QLineEdit* lineEdit() const;

signals:
    // Every change of the text, programmatic ones included.
    void textEdited(const QString& text);
    void enterKeyPressed();
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void updateAccessibleNames();

    std::unique_ptr<SearchEditWidgetPrivate> d;
};

} // namespace ui::controls
