#pragma once

#include <QWidget>

#include <memory>

namespace ui::zez {

class LayeredWidget;
class LayeredPresenterPrivate;

// Shows one layered widget at a time, centred over a blue tint with a drop shadow, and cross-fades
// from one to the next through pictures of both; the real widget is shown when the fade ends.
class LayeredPresenter : public QWidget
{
    Q_OBJECT

public:
    explicit LayeredPresenter(QWidget* parent = nullptr);
    ~LayeredPresenter() override;

    void setWidget(LayeredWidget* widget, int durationMs);
    LayeredWidget* currentWidget() const;
    // Name the layer's callers use.
    LayeredWidget* widget() const { return currentWidget(); }
    bool isIdle() const;
    // The tint's strength (0 to 1) and the fade's progress, for tests.
    double tint() const;
    double fade() const;

signals:
    void animationFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<LayeredPresenterPrivate> d;
};

} // namespace ui::zez
