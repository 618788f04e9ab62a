#pragma once

#include "domain/UserId.h"

#include <QObject>

#include <memory>
#include <set>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core::rooms {

class IgnoreListPrivate;

// The users the signed-in user ignores in rooms. Kept in memory while signed in; read from the
// user's settings by load() and written back only by save().
class IgnoreList : public QObject
{
    Q_OBJECT

public:
    explicit IgnoreList(std::shared_ptr<brevont::domain::SettingsRepository> settings);
    ~IgnoreList() override;

    void add(brevont::domain::UserId userId);
    void remove(brevont::domain::UserId userId);
    bool contains(brevont::domain::UserId userId) const;
    std::set<int> ignoredUsers() const;

    // Replaces the set with the stored list, silently.
    void load();
    // Writes the set, ascending, as the stored list.
    void save();
    // Empties the set, silently; the stored list stays.
    void clear();

    // Told of each userIgnored and userUnignored of its own user, after the receivers connected
    // before the first watcher. One entry per room member instead of two connections, and a
    // change reaches only that user's members.
    class Watcher
    {
    public:
        virtual ~Watcher() = default;
        virtual void ignoredStateChanged(brevont::domain::UserId userId, bool ignored) = 0;
    };
    void addWatcher(brevont::domain::UserId userId, Watcher* watcher);
    void removeWatcher(brevont::domain::UserId userId, Watcher* watcher);

signals:
    void userIgnored(brevont::domain::UserId userId);
    void userUnignored(brevont::domain::UserId userId);

private:
    std::unique_ptr<IgnoreListPrivate> d;
};

} // namespace core::rooms
