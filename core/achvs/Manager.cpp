#include "core/achvs/Manager.h"

#include "duzi/base/Reply.h"

#include <QByteArray>

namespace core::achvs {

Manager::Manager(QObject* parent)
    : QObject(parent)
{
}

Manager::~Manager() = default;

duzi::base::Reply<QByteArray>* Manager::requestIcon(int /*level*/)
{
    auto* reply = new duzi::base::Reply<QByteArray>();
    reply->finishLater();
    return reply;
}

} // namespace core::achvs
