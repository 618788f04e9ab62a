#pragma once

#include <QMetaType>

namespace ui::settings {

// The side panel's button ids, the page map's keys and the order of the pages in the stack.
enum class SettingsCategory {
    General = 0,
    Privacy = 1,
    Messaging = 2,
    ChatRoom = 3,
    VideoAudio = 4,
    SoundNotification = 5,
    Appearance = 6,
};

constexpr int kSettingsCategoryCount = 7;

} // namespace ui::settings

Q_DECLARE_METATYPE(ui::settings::SettingsCategory)
