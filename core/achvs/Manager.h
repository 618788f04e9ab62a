#pragma once

#include <QObject>

class QByteArray;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::achvs {

// Hands out the crown icon (SVG bytes) of an achievement level. For now no achievements manifest
// is connected, so every request finishes without bytes (on a later event-loop turn), as the one
// for level 0 always does.
class Manager : public QObject
{
    Q_OBJECT

public:
    explicit Manager(QObject* parent = nullptr);
    ~Manager() override;

    // A new reply without parent; it completes later and then deletes itself.
    virtual duzi::base::Reply<QByteArray>* requestIcon(int level);
};

} // namespace core::achvs
