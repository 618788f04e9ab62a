#pragma once

#include <QWidget>

#include <memory>

class QLineEdit;

namespace ui::rooms::member_list {

class SearchWidgetPrivate;

// The member search strip: magnifier, text field and close cross on a panel that slides in from
// the right and out again. It reports its text; the filtering happens elsewhere.
class SearchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SearchWidget(QWidget* parent = nullptr);
    ~SearchWidget() override;

    void setMaxLength(int length);
    void showAnimated();
    void hideAnimated();

    QLineEdit* lineEdit() const;
    QWidget* closeButton() const;
    QWidget* panel() const;

signals:
    void searchPatternChanged(const QString& searchPattern);
    void closeButtonClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<SearchWidgetPrivate> d;
};

} // namespace ui::rooms::member_list
