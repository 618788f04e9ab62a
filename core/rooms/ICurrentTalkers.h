#pragma once

#include <QObject>
#include <QVector>

namespace core::rooms {

// The users of one room whose voice is on the air now.
class ICurrentTalkers : public QObject
{
    Q_OBJECT

public:
    explicit ICurrentTalkers(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    virtual QVector<int> talkers() const = 0;
    virtual bool contains(int userId) const = 0;

signals:
    void talkerAdded(int userId);
    void talkerRemoved(int userId);
};

} // namespace core::rooms
