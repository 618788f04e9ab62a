#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace ui::widgets {

class FlairWidgetPrivate;

// A user's flair: the picture the flair manager gives for the flair name, at the widget's size.
// Nothing is drawn for an empty name or a flair without a picture; owners hide the widget then.
class FlairWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FlairWidget(QWidget* parent = nullptr);
    ~FlairWidget() override;

    void setFlair(const QString& name);
    QString flair() const;
    // Already scaled for the screen; 20 x 20 scaled unless set.
    void setFlairSize(const QSize& size);
    QPixmap picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<FlairWidgetPrivate> d;
};

} // namespace ui::widgets
