#include "data/qos/Manager.h"
#include "data/qos/Manager_p.h"

#include "vesk/qos/QosWrapper.h"

#include "QosLogMessage.pb.h"
#include "QosMessages.pb.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace brevont::data::qos {

using brevont::vesk::qos::QosWrapper;
using core::qos::QosEventData;

namespace {

constexpr unsigned kClientLogMessageType = 1;

} // namespace

std::string makeQosLogMessage(const QosEventData& event)
{
    QosLogMessage m;
    m.set_type(kClientLogMessageType);
    m.set_category(event.category);
    m.set_event(event.event);
    m.set_severity(event.severity);
    m.set_value(event.value);
    m.set_param(0);
    if (!event.message.isEmpty())
        m.set_text(event.message.toStdString());
    // The room is named by its group on the voice side.
    const int room = event.roomId != 0 ? event.roomId : event.groupId;
    if (room != 0)
        m.set_room_id(room);
    if (!event.server.isEmpty())
        m.set_server_host(event.server.toStdString());
    if (event.port != 0)
        m.set_server_port(event.port);
    if (!event.texts[0].isEmpty())
        m.set_extra_text(event.texts[0].toStdString());
    QJsonObject details;
    for (int i = 0; i < 9; ++i) {
        const QString& text = event.texts[static_cast<size_t>(i + 2)];
        if (!text.isNull())
            details.insert(QStringLiteral("details_str_%1").arg(i + 1), text);
        const int number = event.detailInts[static_cast<size_t>(i)];
        if (number != INT_MAX)
            details.insert(QStringLiteral("details_int_%1").arg(i + 1), number);
    }
    m.set_details(QJsonDocument(details).toJson(QJsonDocument::Compact).toStdString());
    return m.SerializeAsString();
}

ManagerPrivate::~ManagerPrivate()
{
    if (ownsWrapper)
        brevont::vesk::qos::destroyQosWrapper();
}

void ManagerPrivate::restart()
{
    QosFilters filters;
    filters.set_type(QosMsgType_SetFilters);
    filters.set_level(level);
    send(filters.SerializeAsString());
    QosStartup startup;
    startup.set_type(QosMsgType_Startup);
    if (userId != 0)
        startup.set_user_id(userId);
    send(startup.SerializeAsString());
    if (ownsWrapper && QosWrapper::instance())
        QosWrapper::instance()->setDoneArgument(doneArgument);
}

Manager::Manager()
    : d(std::make_unique<ManagerPrivate>())
{
    brevont::vesk::qos::createQosWrapper();
    d->ownsWrapper = true;
    if (QosWrapper* wrapper = QosWrapper::instance()) {
        wrapper->loadEngine();
        d->send = [](const std::string& message) {
            QosWrapper* w = QosWrapper::instance();
            return w && w->sendMessage(message);
        };
    } else {
        d->send = [](const std::string&) { return false; };
    }
}

Manager::Manager(Sender sender)
    : d(std::make_unique<ManagerPrivate>())
{
    d->send = sender ? std::move(sender) : [](const std::string&) { return false; };
}

Manager::~Manager() = default;

void Manager::setLevel(int level)
{
    d->level = level;
    d->restart();
}

void Manager::setUserId(int userId)
{
    d->userId = userId;
    d->restart();
}

bool Manager::log(const QosEventData& event)
{
    return d->send(makeQosLogMessage(event));
}

} // namespace brevont::data::qos
