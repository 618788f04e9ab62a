/*
 * Keeps the room settings in memory, one set of values per user id, for tests that need a settings
 * repository. Getters and setters both go through values(), which picks the set of the current
 * user, so changing the user swaps all of them at once. Each setter call raises writes, even when
 * the value stays the same.
 */
#pragma once

#include "tests/support/NullSettingsRepository.h"

#include <vector>

namespace roomstest {

// The per-user keys the rooms core reads and writes, with each user's own values; counts writes.
class RoomsFakeSettings : public testsupport::NullSettingsRepository
{
public:
    struct UserValues
    {
        std::vector<int> ignoredUsers;
        int systemMessagesFilter = 23;
        int micHotkey = 0;
        QString chatlogImageDir;
    };

    void setCurrentUserId(int userId) override
    {
        // Set before the signal, so that listeners already read the new user's values.
        current = userId;
        emit currentUserSpecified();
    }
    bool hasCurrentUser() const override { return current >= 0; }
    int currentUserId() const override { return current; }

    std::vector<int> ignoredUsers() const override { return values().ignoredUsers; }
    void setIgnoredUsers(const std::vector<int>& userIds) override
    {
        values().ignoredUsers = userIds;
        ++writes;
    }
    int roomSystemMessagesFilter() const override { return values().systemMessagesFilter; }
    void setRoomSystemMessagesFilter(int flags) override
    {
        values().systemMessagesFilter = flags;
        ++writes;
    }
    int micHotkey() const override { return values().micHotkey; }
    void setMicHotkey(int keySequence) override
    {
        values().micHotkey = keySequence;
        ++writes;
    }
    QString chatlogImageDir() const override { return values().chatlogImageDir; }
    void setChatlogImageDir(const QString& dir) override
    {
        values().chatlogImageDir = dir;
        ++writes;
    }

    // Creates a default entry for a user not seen before. The const overload returns a copy and
    // inserts nothing.
    UserValues& values() { return users[current]; }
    UserValues values() const { return users.value(current); }

    // Negative means that nobody is signed in.
    int current = -1;
    QMap<int, UserValues> users;
    int writes = 0;
};

} // namespace roomstest
