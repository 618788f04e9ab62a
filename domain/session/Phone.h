#pragma once

#include <QMetaType>
#include <QString>

namespace brevont::domain {

// A phone number as the service sends it (2-step verification).
class Phone
{
public:
    Phone() = default;
    explicit Phone(const QString& value)
        : value_(value)
    {
    }

    const QString& value() const { return value_; }
    bool isEmpty() const { return value_.isEmpty(); }
    bool operator==(const Phone& other) const { return value_ == other.value_; }
    bool operator!=(const Phone& other) const { return !(*this == other); }

private:
    QString value_;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::Phone)
