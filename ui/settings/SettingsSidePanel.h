#pragma once

#include "ui/settings/SettingsCategory.h"

#include <QWidget>

#include <memory>

namespace ui::settings {

class SettingsSidePanelPrivate;

// The settings' category column: Back, one button per category, Log Out. It only shows and
// reports; the settings window controller decides what the buttons do.
class SettingsSidePanel : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsSidePanel(QWidget* parent = nullptr);
    ~SettingsSidePanel() override;

    // Hidden, the button leaves a placeholder of its height so that the categories stay put.
    void setBackButtonVisible(bool visible);
    // Checks the category's button without emitting categoryButtonClicked.
    void setCurrentCategory(SettingsCategory category);

signals:
    void backButtonClicked();
    void logOutButtonClicked();
    void categoryButtonClicked(ui::settings::SettingsCategory category);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<SettingsSidePanelPrivate> d;
};

} // namespace ui::settings
