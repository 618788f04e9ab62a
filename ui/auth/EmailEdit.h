#pragma once

#include <QWidget>

#include <memory>

namespace ui::auth {

class EmailEditPrivate;

// The sign-in window's e-mail address field. It does not judge the address: its owner decides
// and switches the tick mark and the red frame.
class EmailEdit : public QWidget
{
    Q_OBJECT

public:
    explicit EmailEdit(QWidget* parent = nullptr);
    ~EmailEdit() override;

    // The text without blanks at either end.
    QString email() const;
    void clear();
    void setError(bool error);
    void setValidMarkVisible(bool visible);

signals:
    void emailChanged(const QString& email);
    void returnPressed();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<EmailEditPrivate> d;
};

} // namespace ui::auth
