#pragma once

#include <QObject>

#include <memory>

namespace brevont::domain {
class BotApi;
} // namespace brevont::domain

namespace brevont::platform {
class NativeStore;
} // namespace brevont::platform

namespace brevont::platform::botwin {
class WindowSystem;
} // namespace brevont::platform::botwin

namespace brevont::data {

class WinCgBotIntegrationLayerPrivate;

// Keeps chat bots written for the older desktop client working: hidden windows with that client's
// class names and titles, one tree per joined room, answering the bots' window messages from the
// live room state through the bot control interface.
class WinCgBotIntegrationLayer : public QObject
{
    Q_OBJECT

public:
    WinCgBotIntegrationLayer(std::shared_ptr<domain::BotApi> botApi,
        std::shared_ptr<platform::botwin::WindowSystem> windows,
        std::shared_ptr<platform::NativeStore> nativeStore);
    ~WinCgBotIntegrationLayer() override;

private:
    std::unique_ptr<WinCgBotIntegrationLayerPrivate> d;
};

} // namespace brevont::data
