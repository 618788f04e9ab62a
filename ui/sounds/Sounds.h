#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

// Notification sounds: one process-wide player, numbered sounds, the user's sound switches.
namespace ui::sounds {

// Plays the files; the real one is Qt Multimedia's, tests record the calls.
class Player
{
public:
    virtual ~Player() = default;
    virtual void play(int sound, const QUrl& file, bool loop) = 0;
    virtual void stop(int sound) = 0;
    virtual bool isPlaying(int sound) const = 0;
};

// Creates the process-wide player; a second call keeps the first one.
void init();
// Deletes it: every sound stops.
void cleanup();
bool isInitialized();

// Plays a sound once (loop 0) or until stopped (loop 1), unless the user's switches skip it or it
// is already playing. Numbers without a file (6, or outside 0-14) play nothing.
void play(int sound, int loop = 0);
// Stops that sound when it plays; nothing otherwise.
void stop(int sound);

// The resource file of a number ("qrc:/resources/sounds/<name>.wav"), empty when there is none.
QUrl fileOf(int sound);
// Whether the switches let the sound play now.
bool allowed(int sound);

// Where the switches come from; by default the locator's settings store (nothing is skipped
// without one).
void setSettingsRepository(const brevont::domain::SettingsRepository* settings);
// Whether a room is joined, for "stop all sounds when in a chat room"; none: no room.
void setRoomJoinedQuery(std::function<bool()> query);
// Replaces the player made by init() (tests); null restores none until the next init().
void setPlayer(std::unique_ptr<Player> player);

} // namespace ui::sounds
