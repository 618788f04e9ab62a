#pragma once

#include <QWidget>

namespace ui::widgets {

// The developers' strip at the bottom of a window; hidden unless the developer panel is switched on.
class DeveloperConsolePanelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DeveloperConsolePanelWidget(QWidget* parent = nullptr);
};

} // namespace ui::widgets
