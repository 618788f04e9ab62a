#pragma once

#include "ui/settings/SettingsCategory.h"

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace core::rooms {
class RoomMicHotkey;
} // namespace core::rooms

namespace ui::settings {

class PageController;
class SettingsWidgetControllerPrivate;

// Makes the controller of one category; controllers derive from QObject first.
using PageControllerFactory = std::function<std::shared_ptr<PageController>(SettingsCategory)>;

// The settings window: a category list beside the current category's page, in the main window or,
// in multi-window mode, in a window of its own ("Brevont Settings"). The seven page controllers
// are made at the first selectCategory or showSettings and live as long as this.
class SettingsWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit SettingsWidgetController(
        std::shared_ptr<core::rooms::RoomMicHotkey> hotkey, PageControllerFactory factory = {});
    ~SettingsWidgetController() override;

    // The host widget the main window embeds; null once destroyed.
    QWidget* widget() const;
    void selectCategory(SettingsCategory category);
    SettingsCategory currentCategory() const;
    // Also brings the settings' own window to the front, shown already or not.
    void showSettings();
    // Also closes the settings' own window; nothing while hidden.
    void hideSettings();
    bool isShown() const;
    // At sign-out: hides, then makes General current.
    void hideSettingsAndReset();

signals:
    void openSettingsRequested(bool useAnimatedTransition);
    void closeSettingsRequested();

private slots:
    void onWindowModeChangedOnPage();

private:
    std::unique_ptr<SettingsWidgetControllerPrivate> d;
};

// The real controllers: General gets the push-to-talk hotkey.
PageControllerFactory defaultPageControllerFactory(std::shared_ptr<core::rooms::RoomMicHotkey> hotkey);

} // namespace ui::settings
