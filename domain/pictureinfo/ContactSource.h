#pragma once

#include "domain/UserId.h"

#include <QtCore/QObject>
#include <QtCore/QVector>

#include <memory>

namespace brevont::domain {

class Contact;

// What the picture info providers need of the contact list.
class ContactSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ContactSource() override;

    // Null when the id is not in the contact list.
    virtual std::shared_ptr<Contact> findZul(UserId userId) const = 0;

signals:
    // Contacts that have just been added to the list.
    void buddiesAdded(const QVector<qint32>& userIds);
};

} // namespace brevont::domain
