#pragma once

#include "data/qos/Manager.h"

#include <QObject>

namespace core {
class MyUserInfo;
class SessionState;
} // namespace core

namespace brevont::data::qos {

class LogMessageProxyPrivate;

// Adds the signed-in user's plan to every QoS record ("details_str_9"); changes nothing while
// nobody is signed in.
class LogMessageProxy : public QObject, public ILogMessageProxy
{
public:
    LogMessageProxy(const core::SessionState* session, const core::MyUserInfo* info, QObject* parent = nullptr);
    ~LogMessageProxy() override;

    void amendRecord(core::qos::LogMsgData& record) override;
    void amendMessage(QosLogMessage& message) override;

    // The plan word of a service tier, null outside 0 to 5.
    static QString tierWord(int tier);

private:
    std::unique_ptr<LogMessageProxyPrivate> d;
};

} // namespace brevont::data::qos
