#pragma once

#include <QMetaType>
#include <QString>

namespace brevont::domain {

// A federated sign-in token. It is a credential: never log its value.
class FirebaseCustomToken
{
public:
    FirebaseCustomToken() = default;
    explicit FirebaseCustomToken(const QString& value)
        : value_(value)
    {
    }

    const QString& value() const { return value_; }
    bool isEmpty() const { return value_.isEmpty(); }
    bool operator==(const FirebaseCustomToken& other) const { return value_ == other.value_; }
    bool operator!=(const FirebaseCustomToken& other) const { return !(*this == other); }

private:
    QString value_;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::FirebaseCustomToken)
