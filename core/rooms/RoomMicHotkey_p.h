/*
 * Stores the current combination and the settings it is read from; as a QObject it also bounds the
 * life of the sign-in connection.
 */
#pragma once

#include <QObject>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core::rooms {

class RoomMicHotkey;

class RoomMicHotkeyPrivate : public QObject
{
public:
    RoomMicHotkeyPrivate(RoomMicHotkey* q, brevont::domain::SettingsRepository* settings)
        : q(q)
        , settings(settings)
    {
    }

    void reload();

    RoomMicHotkey* q;
    brevont::domain::SettingsRepository* settings;
    int hotkey = 0;
};

} // namespace core::rooms
