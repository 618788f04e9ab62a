/*
 * Keeps the push-to-talk combination in memory and compares key events with it, either whole or by
 * modifiers alone.
 */
#include "core/rooms/RoomMicHotkey.h"

#include "core/rooms/RoomMicHotkey_p.h"
#include "core/session/SessionState.h"
#include "domain/settings/SettingsRepository.h"

namespace core::rooms {

namespace {

constexpr unsigned hotkeyModifierMask = 0xfe000000u;

} // namespace

void RoomMicHotkeyPrivate::reload()
{
    if (settings)
        hotkey = settings->micHotkey();
}

RoomMicHotkey::RoomMicHotkey(brevont::domain::SettingsRepository* settings, SessionState* sessionState)
    : QObject(nullptr)
    , d(std::make_unique<RoomMicHotkeyPrivate>(this, settings))
{
    if (!sessionState)
        return;
    connect(sessionState, &SessionState::loggedIn, d.get(), [this](bool) { d->reload(); });
    // A user signed in before construction brings no loggedIn signal, so the value is read now.
    if (sessionState->isLoggedIn())
        d->reload();
}

RoomMicHotkey::~RoomMicHotkey() = default;

int RoomMicHotkey::hotkey() const
{
    return d->hotkey;
}

void RoomMicHotkey::setHotkey(int combination)
{
    d->hotkey = combination;
}

bool RoomMicHotkey::isHotkey(int combination) const
{
    return combination == d->hotkey;
}

bool RoomMicHotkey::hasHotkeyModifiers(int combination) const
{
    // With 0x04000041 stored, releasing the letter leaves 0x04000000, which matches. No modifiers
    // gives false, or a plain hotkey would match other plain keys.
    const unsigned modifiers = unsigned(combination) & hotkeyModifierMask;
    return modifiers != 0 && modifiers == (unsigned(d->hotkey) & hotkeyModifierMask);
}

} // namespace core::rooms
