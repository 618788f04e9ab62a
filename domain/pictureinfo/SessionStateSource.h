#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace brevont::domain {

// What the picture info providers need of the session state.
class SessionStateSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SessionStateSource() override;

    virtual bool isLoggedIn() const = 0;

signals:
    void loggedOut(const QString& reasonFromServer);
};

} // namespace brevont::domain
