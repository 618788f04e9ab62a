/*
 * Holds the state behind IgnoreList: the ignored ids, the watchers per user and the settings both
 * load() and save() use.
 */
#pragma once

#include "core/rooms/IgnoreList.h"

#include <QMultiHash>
#include <QObject>

#include <memory>
#include <set>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core::rooms {

class IgnoreList;

class IgnoreListPrivate : public QObject
{
public:
    IgnoreListPrivate(IgnoreList* q, std::shared_ptr<brevont::domain::SettingsRepository> settings)
        : q(q)
        , settings(std::move(settings))
    {
    }

    void notifyWatchers(int userId, bool isIgnored);

    IgnoreList* q;
    std::set<int> ignored;
    // Several watchers may share one user id. The pointers are not owned, so a watcher must be
    // removed before it is destroyed.
    QMultiHash<int, IgnoreList::Watcher*> watchers;
    bool watchersConnected = false;
    std::shared_ptr<brevont::domain::SettingsRepository> settings;
};

} // namespace core::rooms
