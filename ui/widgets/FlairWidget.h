#pragma once

#include <QWidget>

namespace ui::widgets {

// A member's flair: a small picture chosen by name from the compiled-in flair pictures; nothing is
// drawn for a name without a picture.
class FlairWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FlairWidget(QWidget* parent = nullptr);

    void setFlair(const QString& name);
    QString flair() const;
    void setFlairSize(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    QPixmap picture_;
};

} // namespace ui::widgets
