#pragma once

#include <QWidget>

#include <memory>

namespace ui::rooms {

class InfoTooltipWidgetPrivate;

// The room window's own tool-tip bubble: white, shadowed, with an arrow at the middle of its bottom
// edge and one centred grey text of fixed width. Its controller shows and removes it.
class InfoTooltipWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InfoTooltipWidget(QWidget* parent = nullptr);
    ~InfoTooltipWidget() override;

    void setText(const QString& text);
    // point in the parent's coordinates: where the arrow's tip goes.
    void showAt(const QPoint& point);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<InfoTooltipWidgetPrivate> d;
};

} // namespace ui::rooms
