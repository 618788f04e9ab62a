/*
 * Decides whether a numbered sound may play and hands it to one process-wide player. play() asks
 * allowed(), which checks through fileOf() that the number has a file and then consults the user's
 * switches; a sound already playing is left alone. The player, the settings source and the room
 * query sit in one shared state object. init() or setPlayer() has to come before play(), which
 * does nothing without a player, while fileOf() and allowed() work without one.
 */
#include "ui/sounds/Sounds.h"

#include "core/Core.h"
#include "domain/settings/SettingsRepository.h"

#include <QDebug>
#include <QHash>
#include <QSoundEffect>

namespace ui::sounds {

namespace {

// Plays each number through a QSoundEffect of its own, made on first use. Without a sound server
// the effect reports an error and stays silent; nothing waits for it.
class SoundEffectPlayer : public Player
{
public:
    ~SoundEffectPlayer() override
    {
        for (QSoundEffect* effect : qAsConst(effects_)) {
            effect->stop();
            delete effect;
        }
    }

    // The file counts only when the number's effect is first made; later calls reuse that effect
    // and its source.
    void play(int sound, const QUrl& file, bool loop) override
    {
        QSoundEffect* effect = effects_.value(sound);
        if (!effect) {
            effect = new QSoundEffect;
            effect->setSource(file);
            // The effect is also the connection's context object, so the captured pointer is never
            // used after the effect is deleted.
            QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, sound] {
                if (effect->status() == QSoundEffect::Error)
                    qWarning() << "[Sounds] sound" << sound << "cannot be played:" << effect->source();
            });
            effects_.insert(sound, effect);
        }
        // Set on every call, because a reused effect still carries the loop count of its previous
        // play.
        effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        effect->play();
    }

    void stop(int sound) override
    {
        if (QSoundEffect* effect = effects_.value(sound))
            effect->stop();
    }

    bool isPlaying(int sound) const override
    {
        const QSoundEffect* effect = effects_.value(sound);
        return effect && effect->isPlaying();
    }

private:
    // The effects have no QObject parent; this hash is their only owner and the destructor deletes
    // them.
    QHash<int, QSoundEffect*> effects_;
};

struct SoundsState
{
    std::unique_ptr<Player> player;
    const brevont::domain::SettingsRepository* settings = nullptr;
    // True only while a non-null repository is set; otherwise soundSettings() asks the locator.
    bool settingsGiven = false;
    std::function<bool()> roomJoined;
};

SoundsState& soundsState()
{
    // Built on the first call and kept until the program ends, so the setters work before init()
    // too.
    static SoundsState state;
    return state;
}

// Asks the locator again on each call, so a locator created later is picked up. The result is null
// when there is no locator.
const brevont::domain::SettingsRepository* soundSettings()
{
    SoundsState& s = soundsState();
    if (s.settingsGiven)
        return s.settings;
    const core::Core* locator = core::Core::instance();
    return locator ? locator->applicationSettingsRepository() : nullptr;
}

constexpr int kMessageCastSound = 14;

} // namespace

void init()
{
    SoundsState& s = soundsState();
    if (!s.player)
        s.player = std::make_unique<SoundEffectPlayer>();
}

void cleanup()
{
    soundsState().player.reset();
}

bool isInitialized()
{
    return soundsState().player != nullptr;
}

QUrl fileOf(int sound)
{
    // The position is the sound's number, so the null entry has to stay to keep 7 to 14 in place.
    static const char* const names[] = {
        "instant_message_received.wav", // 0 private message received
        "invite_to_chat_room_slider.wav", // 1 room invitation
        "zul_comes_online_slider.wav", // 2
        "zul_comes_offline_slider.wav", // 3
        "room_i_follow_opens_slider.wav", // 4 a followed room opens
        "virtual_gift_received_slider.wav", // 5
        nullptr, // 6 has no sound
        "instant_message_sent.wav", // 7
        "instant_message_from_zul_slider.wav", // 8 highlighted word
        "zez_sound.wav", // 9 server message
        "incoming_call.wav", // 10
        "outgoing_call.wav", // 11
        "call_canceled.wav", // 12
        "call_rejected.wav", // 13
        "zez_sound.wav", // 14 message cast
    };
    // The range is checked before the array is read: -1 and 15 give an empty URL, and so does 6
    // through its null entry. Number 14 gives "qrc:/resources/sounds/zez_sound.wav", the same file
    // as 9.
    if (sound < 0 || sound >= static_cast<int>(sizeof(names) / sizeof(names[0])) || !names[sound])
        return QUrl();
    return QUrl(QStringLiteral("qrc:/resources/sounds/") + QLatin1String(names[sound]));
}

bool allowed(int sound)
{
    if (fileOf(sound).isEmpty())
        return false;
    const brevont::domain::SettingsRepository* settings = soundSettings();
    if (!settings)
        return true;
    // The room query runs only when this switch is on, and an unset query counts as no room. The
    // message cast sound is exempt and can still be heard in a room.
    if (sound != kMessageCastSound && settings->stopAllSoundsWhenInChatRoom()) {
        const auto& roomJoined = soundsState().roomJoined;
        if (roomJoined && roomJoined())
            return false;
    }
    // Sound 0 needs both message switches, sound 7 only the general one. Numbers without a case,
    // such as 10, have no switch of their own.
    switch (sound) {
    case 0:
        return settings->playSoundIm() && settings->playSoundReceiveIm();
    case 2:
        return settings->playSoundZulComesOnline();
    case 3:
        return settings->playSoundZulGoesOffline();
    case 7:
        return settings->playSoundIm();
    case 8:
        return settings->playSoundHighlightedWord();
    default:
        return true;
    }
}

void play(int sound, int loop)
{
    Player* player = soundsState().player.get();
    if (!player || !allowed(sound))
        return;
    // A repeated request neither restarts the sound nor changes its looping: play(10, 0) during a
    // looping 10 leaves it looping.
    if (player->isPlaying(sound))
        return;
    player->play(sound, fileOf(sound), loop != 0);
}

// Does not ask allowed(), so a looping sound can still be stopped after the user has switched it
// off.
void stop(int sound)
{
    if (Player* player = soundsState().player.get(); player && player->isPlaying(sound))
        player->stop(sound);
}

void setSettingsRepository(const brevont::domain::SettingsRepository* settings)
{
    soundsState().settings = settings;
    // Null therefore means going back to the locator's settings, not doing without settings. The
    // repository is not owned and must outlive its use here.
    soundsState().settingsGiven = settings != nullptr;
}

void setRoomJoinedQuery(std::function<bool()> query)
{
    soundsState().roomJoined = std::move(query);
}

void setPlayer(std::unique_ptr<Player> player)
{
    // The previous player is destroyed here. A later init() keeps the one given, unless it is
    // null.
    soundsState().player = std::move(player);
}

} // namespace ui::sounds
