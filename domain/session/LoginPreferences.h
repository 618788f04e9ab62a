#pragma once

#include <QMetaType>
#include <QString>

namespace brevont::domain {

// What every sign-in request tells the server about the client's choices.
struct LoginPreferences
{
    QString language; // two-letter UI language code, e.g. "en"
    int onlineStatus = 1; // the status to sign in with (1 online .. 4 invisible)

    bool operator==(const LoginPreferences& other) const
    {
        return language == other.language && onlineStatus == other.onlineStatus;
    }
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::LoginPreferences)
