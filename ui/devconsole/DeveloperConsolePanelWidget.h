#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class DeveloperConsolePanelWidgetPrivate;

// The developers' strip: which configuration the client runs with; a click opens the console,
// its gear a menu of configuration files and restarts. Hidden unless the panel is switched on.
class DeveloperConsolePanelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DeveloperConsolePanelWidget(QWidget* parent = nullptr);
    ~DeveloperConsolePanelWidget() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class DeveloperConsolePanelWidgetPrivate;
    std::unique_ptr<DeveloperConsolePanelWidgetPrivate> d;
};

} // namespace ui::widgets
