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

// One account per nickname, whatever the case: look-ups by value (a combo box's data, a
// QVariant) find a saved account by its nickname alone.
inline bool operator==(const UserLoginParams& a, const UserLoginParams& b)
{
    return a.nickname.compare(b.nickname, Qt::CaseInsensitive) == 0;
}

inline bool operator!=(const UserLoginParams& a, const UserLoginParams& b)
{
    return !(a == b);
}

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::UserLoginParams)
