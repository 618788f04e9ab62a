#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

namespace core::live {

// A buddy who can go live, and whether the user wants to hear about it. The default value is the
// invalid followee.
struct Followee
{
    int userId = -1;
    QString nickname;
    bool notificationsEnabled = false;

    bool operator==(const Followee& other) const
    {
        return userId == other.userId && nickname == other.nickname
            && notificationsEnabled == other.notificationsEnabled;
    }
    bool operator!=(const Followee& other) const { return !(*this == other); }
};

} // namespace core::live

Q_DECLARE_METATYPE(core::live::Followee)
Q_DECLARE_METATYPE(QVector<core::live::Followee>)
