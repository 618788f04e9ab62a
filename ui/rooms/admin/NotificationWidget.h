#pragma once

#include <QWidget>

namespace diduda {
class PlainText;
}

namespace ui::rooms::ac {

// A pale yellow notice with an alert icon; the text is shown as plain text.
class NotificationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NotificationWidget(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    diduda::PlainText* text_;
};

} // namespace ui::rooms::ac
