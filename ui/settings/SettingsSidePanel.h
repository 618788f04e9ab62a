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
    // Hands the keyboard to the current category's button: now, or while the panel is hidden (the
    // settings page still coming in) once it shows, where its window has the keyboard. Cancelled
    // when the settings close first.
    void focusCurrentCategory();
    void cancelPendingFocus();

signals:
    void backButtonClicked();
    void logOutButtonClicked();
    void categoryButtonClicked(ui::settings::SettingsCategory category);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<SettingsSidePanelPrivate> d;
};

} // namespace ui::settings
