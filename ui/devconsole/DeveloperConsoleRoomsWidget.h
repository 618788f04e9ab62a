#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class DeveloperConsoleRoomsWidgetPrivate;

// The console's "Rooms" tab: a "Common" page with two room switches of the runtime override,
// then one page per joined room, following the room manager.
class DeveloperConsoleRoomsWidget : public QWidget
{
public:
    explicit DeveloperConsoleRoomsWidget(QWidget* parent = nullptr);
    ~DeveloperConsoleRoomsWidget() override;

private:
    std::unique_ptr<DeveloperConsoleRoomsWidgetPrivate> d;
};

} // namespace ui::widgets
