#pragma once

#include <QMetaType>
#include <QString>

namespace brevont::domain {

// An e-mail address a one-time code was sent to.
class Email
{
public:
    Email() = default;
    explicit Email(const QString& value)
        : value_(value)
    {
    }
    const QString& value() const { return value_; }
    bool isEmpty() const { return value_.isEmpty(); }
    bool operator==(const Email& other) const { return value_ == other.value_; }
    bool operator!=(const Email& other) const { return !(*this == other); }

private:
    QString value_;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::Email)
