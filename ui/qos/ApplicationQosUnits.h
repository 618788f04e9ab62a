#pragma once

#include "core/qos/IQosUnit.h"

#include "duzi/base/Reply.h"

#include <functional>
#include <memory>

namespace brevont::domain {
class ServerGateway;
class SettingsRepository;
} // namespace brevont::domain

namespace core {
class SessionController;
class SessionState;
} // namespace core

namespace core::web {
class WebServices;
} // namespace core::web

// The QoS units that watch the whole application; each emits records and nothing else. The watched
// objects are not owned and must outlive the unit.
namespace ui::qos {

// At the first sign-in of a session (not a reconnect): how the chat log looks.
class AppearanceSettingsUnit : public core::qos::IQosUnit
{
public:
    AppearanceSettingsUnit(core::SessionState* session, brevont::domain::SettingsRepository* settings);
};

// At the first sign-in of a session: whether rooms open in windows of their own.
class WindowModeUnit : public core::qos::IQosUnit
{
public:
    WindowModeUnit(core::SessionState* session, brevont::domain::SettingsRepository* settings);
};

// At the first sign-in of a session: the words highlighted in rooms.
class WordHighlighterUnit : public core::qos::IQosUnit
{
public:
    WordHighlighterUnit(core::SessionState* session, brevont::domain::SettingsRepository* settings);
};

// At the first sign-in of the run: the machine's OpenGL, as the probe program found it, and the
// processor and system. `probe` starts the probe; its answer is "VERSION\nDESCRIPTION".
class SystemInfoUnit : public core::qos::IQosUnit
{
public:
    SystemInfoUnit(core::SessionState* session, std::function<duzi::base::Reply<QString>*()> probe);

private:
    bool started_ = false;
};

// Every room the server would not let us into.
class RoomJoinFailureUnit : public core::qos::IQosUnit
{
public:
    explicit RoomJoinFailureUnit(brevont::domain::ServerGateway* gateway);
};

// The sign-in controller's life and the start-up configuration's download.
class SessionControllerUnit : public core::qos::IQosUnit
{
public:
    SessionControllerUnit(core::SessionController* controller, brevont::domain::ServerGateway* gateway);
};

// The web services' failed requests. Addresses leave without their query (it may carry keys).
class WebServicesUnit : public core::qos::IQosUnit
{
public:
    explicit WebServicesUnit(core::web::WebServices* services);
};

} // namespace ui::qos
