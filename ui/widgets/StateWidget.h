#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

namespace ui::helpers {
class ILoadNotifier;
} // namespace ui::helpers

namespace ui::widgets {

class StateWidgetPrivate;

// Shows its content and lays the overlay over it while the notifier reports a load. The overlay
// follows the notifier one pass of the event loop later, in the order of its signals. Owns the
// notifier, the overlay and the content.
class StateWidget : public QWidget
{
public:
    StateWidget(helpers::ILoadNotifier* notifier, QWidget* overlay, QWidget* content, QWidget* parent);
    ~StateWidget() override;

    // Fill wherever the content does not cover the widget.
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class StateWidgetPrivate;
    std::unique_ptr<StateWidgetPrivate> d;
};

} // namespace ui::widgets
