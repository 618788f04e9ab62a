#pragma once

#include <QtGui/QColor>
#include <QtCore/QString>

namespace brevont
{
namespace domain
{

// General information of one user as the user-info service returns it.
struct UserGeneralInfo
{
    // From the service's "rgb" field.
    QColor nameColor;
    // Empty when the service marks the profile as banned.
    QString primaryImageName;
};

} // namespace domain
} // namespace brevont
