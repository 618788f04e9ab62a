#pragma once

#include "ui/settings/PageController.h"

#include <QObject>

#include <memory>

namespace core::rooms {
class RoomMicHotkey;
}

namespace ui::settings {

class GeneralPageControllerPrivate;

// The General page over the settings store, the running UI language and the rooms' push-to-talk
// hotkey.
class GeneralPageController : public QObject, public PageController
{
    Q_OBJECT

public:
    explicit GeneralPageController(std::shared_ptr<core::rooms::RoomMicHotkey> hotkey);
    ~GeneralPageController() override;

    QWidget* page() override;
    void reload() override;
    // Closes the two-step verification cards still open.
    void close() override;
    void activate() override {}
    void deactivate() override {}

private:
    std::unique_ptr<GeneralPageControllerPrivate> d;
};

} // namespace ui::settings
