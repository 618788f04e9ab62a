#pragma once

#include <QMetaType>
#include <QString>

namespace brevont::domain {

// One account saved on this machine.
struct UserLoginParams
{
    QString nickname;
    // Empty unless rememberPassword is set; the settings file never holds it.
    QString password;
    bool rememberPassword = false;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::UserLoginParams)
