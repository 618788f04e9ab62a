#pragma once

#include <QMetaType>
#include <QString>

#include <array>
#include <climits>

namespace core::qos {

// One quality-of-service event of the client. Detail numbers left at INT_MAX count as unset.
struct QosEventData
{
    QosEventData() = default;
    QosEventData(int category, int event, int severity, int value)
        : category(category)
        , event(event)
        , severity(severity)
        , value(value)
    {
    }

    int category = 0;
    int event = 0;
    int severity = 0;
    int value = 0;
    int roomId = 0;
    QString message;
    QString server;
    int port = 0;
    int userId = 0;
    int groupId = 0;
    // The first is the extra text; the third to the eleventh are the nine detail texts.
    std::array<QString, 11> texts;
    std::array<int, 9> detailInts { INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
        INT_MAX };
};

// Hands the event to the QoS manager of the service locator; nothing while there is none.
void log(const QosEventData& event);

} // namespace core::qos

Q_DECLARE_METATYPE(core::qos::QosEventData)
