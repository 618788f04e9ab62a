#pragma once

#include <QColor>
#include <QWidget>

namespace ui::widgets {

// A plain area filled with one colour: the coloured band at the top of the main views. Users fix
// its height and feed it the skin colour.
class BackgroundColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundColorWidget(QWidget* parent = nullptr);
    ~BackgroundColorWidget() override;

    void setColor(const QColor& color);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

} // namespace ui::widgets
