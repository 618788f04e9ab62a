#pragma once

#include <QMetaType>
#include <QString>

#include <array>
#include <climits>

namespace core::qos {

// One QoS record of the client. Detail texts left null are not sent (an empty one is); detail
// numbers left at INT_MAX, and `number`/`contextId` left at 0, count as unset.
struct LogMsgData
{
    LogMsgData() = default;
    LogMsgData(int component, int category, int event, int level)
        : component(component)
        , category(category)
        , event(event)
        , level(level)
    {
    }

    int component = 0;
    int category = 0;
    int event = 0;
    int level = 0;
    int value = 0;
    QString summary;
    QString text;
    int number = 0;
    // The user the record is about; stays in the client.
    int userId = 0;
    int contextId = 0;
    QString label;
    // Stays in the client.
    QString note;
    std::array<QString, 9> details;
    std::array<int, 9> detailNumbers { INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
        INT_MAX };
};

} // namespace core::qos

Q_DECLARE_METATYPE(core::qos::LogMsgData)
