#pragma once

#include "diduda/AttachDetachController.h"
#include "diduda/DefaultWindowContainer.h"
#include "ui/settings/SettingsCategory.h"
#include "ui/settings/SettingsWidgetController.h"

#include <QMap>
#include <QObject>
#include <QPointer>

#include <memory>

namespace ui::settings {

class PageController;
class SettingsSidePanel;
class SettingsWidget;

class SettingsWidgetControllerPrivate : public QObject
{
public:
    explicit SettingsWidgetControllerPrivate(SettingsWidgetController* q)
        : q(q)
    {
    }

    void createPages(SettingsCategory category);
    PageController* currentPageController() const;
    // Puts the body into the main window, or into a window of its own in multi-window mode.
    void applyWindowMode();
    void setUpDetachedWindow();
    QWidget* detachedWindow() const;

    SettingsWidgetController* q;
    QPointer<SettingsWidget> settingsWidget;
    diduda::AttachDetachController<diduda::DefaultWindowContainer, void>* attachDetachController = nullptr;
    // Both go with the window that holds them, which the main window may delete first.
    QPointer<SettingsSidePanel> sidePanel;
    SettingsCategory currentCategory = SettingsCategory::General;
    QMap<SettingsCategory, std::shared_ptr<PageController>> pages;
    bool shown = false;
    PageControllerFactory factory;
};

} // namespace ui::settings
