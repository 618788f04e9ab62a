#pragma once

#include <QObject>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core {
class SessionState;
} // namespace core

namespace core::rooms {

class RoomMicHotkeyPrivate;

// The push-to-talk key combination of room windows (Qt key-sequence encoding: modifier bits in
// 0xfe000000, key code in 0x01ffffff; 0 means none). Reloaded from the user's settings at every
// sign-in; only key events that reach a room window are matched, there is no global hotkey.
class RoomMicHotkey : public QObject
{
    Q_OBJECT

public:
    // Neither is owned.
    RoomMicHotkey(brevont::domain::SettingsRepository* settings, SessionState* sessionState);
    ~RoomMicHotkey() override;

    int hotkey() const;
    // The settings page has written the value already; nothing is stored here.
    void setHotkey(int combination);
    // A key press starts talking when it is exactly the stored combination.
    bool isHotkey(int combination) const;
    // Talking goes on while the released key leaves the stored modifiers held.
    bool hasHotkeyModifiers(int combination) const;

    // Names the room window uses for the same questions.
    bool matches(int combination) const { return isHotkey(combination); }
    bool holdsModifiers(int combination) const { return hasHotkeyModifiers(combination); }

private:
    std::unique_ptr<RoomMicHotkeyPrivate> d;
};

} // namespace core::rooms
