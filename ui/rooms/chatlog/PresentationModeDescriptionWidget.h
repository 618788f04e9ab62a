#pragma once

#include <QWidget>

#include <memory>

namespace ui::rooms {

class PresentationModeDescriptionWidgetPrivate;

// The banner above the chat log while the room is in presentation mode: a one-line title that a
// click expands into an explanation with a close button. It only explains; it emits nothing.
class PresentationModeDescriptionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PresentationModeDescriptionWidget(QWidget* parent = nullptr);
    ~PresentationModeDescriptionWidget() override;

    bool isExpanded() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class PresentationModeDescriptionWidgetPrivate;
    std::unique_ptr<PresentationModeDescriptionWidgetPrivate> d;
};

} // namespace ui::rooms
