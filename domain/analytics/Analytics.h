#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/analytics/AnalyticsOperations.h"
#include "domain/gateway/RoomListRecords.h"
#include "domain/session/SessionEnums.h"

#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

namespace brevont::domain::analytics {

// The events the program reports about its use; callers never know who listens. Every operation
// does nothing by default, so a back end overrides only the events it sends. The operations are
// listed once, in AnalyticsOperations.h. Created without a parent.
class Analytics : public QObject
{
    Q_OBJECT

public:
    // Why the program started: by itself or to open a link.
    enum class AppLaunchSource : int {
        Direct = 0,
        DeepLink = 1,
    };

    Analytics();
    ~Analytics() override;

    using LoginError = brevont::domain::LoginError;
    using LoginType = brevont::domain::LoginType;
    using RoomId = brevont::domain::RoomId;
    using RoomInfoModel = brevont::domain::RoomInfoModel;
    using UserId = brevont::domain::UserId;

#define BREVONT_ANALYTICS_DECLARE(name, parameters, arguments) virtual void name parameters;
    BREVONT_ANALYTICS_OPERATIONS(BREVONT_ANALYTICS_DECLARE)
#undef BREVONT_ANALYTICS_DECLARE
};

} // namespace brevont::domain::analytics
