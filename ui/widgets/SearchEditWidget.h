#pragma once

#include <QMargins>
#include <QWidget>

#include <memory>

class QLineEdit;

namespace ui::widgets {

class SearchEditWidgetPrivate;

// The room directory's rounded white search box: a frameless line edit and a magnifier. Return or
// a click on the magnifier starts a search; the owner reads the text.
class SearchEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SearchEditWidget(QWidget* parent = nullptr);
    ~SearchEditWidget() override;

    QString text() const;
    void setText(const QString& text);
    void clear();
    void copy();
    void cut();
    void paste();
    void selectAll();
    QString placeholderText() const;
    void setPlaceholderText(const QString& text);
    void setMaxLength(int length);
    void setEditContentsMargins(const QMargins& margins);
    void focusAtEnd(Qt::FocusReason reason);
    void setEditAccessibleName(const QString& name);
    void setSearchButtonAccessibleName(const QString& name);
    QLineEdit* lineEdit() const;
    QWidget* searchButton() const;

signals:
    void searchStarted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<SearchEditWidgetPrivate> d;
};

} // namespace ui::widgets
