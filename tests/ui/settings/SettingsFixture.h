#pragma once

#include "core/Core.h"
#include "core/helpers/WordHighlighter.h"
#include "core/rooms/SystemMessagesFilter.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"

#include <QFile>

#include <memory>

namespace settingsuitest {

// A real settings store, fresh on disk, with a signed-in user's scope, published in the locator.
class RealSettingsStore
{
public:
    explicit RealSettingsStore(int userId = 4242)
    {
        const QString path = brevont::data::SettingsGatewayQt().fileName();
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".lock"));
        store = std::make_unique<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>());
        // As at start-up: the filters exist before the user signs in and load at the user's scope.
        feedFilter = std::make_shared<core::rooms::SystemMessagesFilter>(store.get());
        highlighter = std::make_shared<core::helpers::WordHighlighter>(store.get());
        store->setCurrentUserId(userId);
        core::Core::init();
        core::Core::Services services;
        services.applicationSettingsRepository = store.get();
        services.roomSystemMessagesFilter = feedFilter;
        services.wordHighlighter = highlighter;
        core::Core::instance()->publish(services);
    }
    ~RealSettingsStore()
    {
        core::Core::destroy();
        highlighter.reset();
        feedFilter.reset();
    }
    RealSettingsStore(const RealSettingsStore&) = delete;
    RealSettingsStore& operator=(const RealSettingsStore&) = delete;

    std::unique_ptr<brevont::data::SettingsRepositoryImpl> store;
    std::shared_ptr<core::rooms::SystemMessagesFilter> feedFilter;
    std::shared_ptr<core::helpers::WordHighlighter> highlighter;
};

} // namespace settingsuitest
