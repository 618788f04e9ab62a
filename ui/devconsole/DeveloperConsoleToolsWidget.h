#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class DeveloperConsoleToolsWidgetPrivate;

// The console's "DevTools" page: build and sign-in information, the developer switches, the
// maintenance restarts, a URL parameterization tester and the bootstrap endpoint sets. Every value
// is read from the developer repository and every change goes straight back to it.
class DeveloperConsoleToolsWidget : public QWidget
{
public:
    explicit DeveloperConsoleToolsWidget(QWidget* parent = nullptr);
    ~DeveloperConsoleToolsWidget() override;

private:
    std::unique_ptr<DeveloperConsoleToolsWidgetPrivate> d;
};

} // namespace ui::widgets
