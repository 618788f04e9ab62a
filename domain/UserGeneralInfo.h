#pragma once

#include "domain/UserId.h"
#include "domain/session/SessionEnums.h"

#include <QtCore/QString>
#include <QtGui/QColor>

namespace brevont::domain {

// General information of one user as the user-info service returns it.
struct UserGeneralInfo
{
    UserId userId = 0;
    QString nickname;
    UserOnlineStatus onlineStatus = UserOnlineStatus::Offline;
    int value3 = 0;
    // Invalid when the server's text is not a colour name.
    QColor color;
    QString iconName;
    // The primary image name; empty when the service marks the profile as hidden.
    QString detailText;
    int value12 = 0;
    // The user accepts private messages from anyone.
    bool alwaysAcceptMessages = false;
};

} // namespace brevont::domain
