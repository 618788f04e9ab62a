#pragma once

// The few settings keys the shell reads and writes, kept in memory.

#include "support/NullSettingsRepository.h"

namespace shelltest {

class ShellSettings : public testsupport::NullSettingsRepository
{
public:
    int language() const override { return storedLanguage; }
    void setLanguageId(int value) override
    {
        storedLanguage = value;
        ++languageWrites;
    }
    bool multiWindowMode() const override { return multiWindow; }
    void setMultiWindowMode(bool enabled) override
    {
        multiWindow = enabled;
        emit multiWindowModeChanged();
    }
    QByteArray mainWindowGeometry() const override { return geometry; }
    void setMainWindowGeometry(const QByteArray& value) override { geometry = value; }
    bool setStatusAwayAfterInactivity() const override { return awayAfterInactivity; }
    bool muteSpeakerOnRoomJoinEnabled() const override { return muteOnJoin; }
    bool mutedSpeakerOnRoomJoinNotificationAllowed() const override { return muteOnJoin; }

    int storedLanguage = 0;
    int languageWrites = 0;
    bool multiWindow = false;
    QByteArray geometry;
    bool awayAfterInactivity = true;
    // With it the room shows its muted-audio card at the join.
    bool muteOnJoin = false;
};

} // namespace shelltest
