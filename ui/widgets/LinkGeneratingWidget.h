#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class LinkGeneratingWidgetPrivate;

// The small spinner shown while a link is being made: turns by 25 degrees at most every 50 ms,
// only while shown.
class LinkGeneratingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LinkGeneratingWidget(QWidget* parent = nullptr);
    ~LinkGeneratingWidget() override;

    int angle() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<LinkGeneratingWidgetPrivate> d;
};

} // namespace ui::widgets
