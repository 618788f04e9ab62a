#pragma once

#include <QWidget>

#include <memory>

namespace ui::chatlog {

class SpacerBetweenMessageGroupsWidgetPrivate;

// The empty strip between two message groups; the delegate gives it its height.
class SpacerBetweenMessageGroupsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SpacerBetweenMessageGroupsWidget(QWidget* parent = nullptr);
    ~SpacerBetweenMessageGroupsWidget() override;

    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<SpacerBetweenMessageGroupsWidgetPrivate> d;
};

} // namespace ui::chatlog
