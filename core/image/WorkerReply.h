#pragma once

#include "duzi/base/Reply.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <utility>

namespace core::image {

// Runs the work on the shared thread pool and returns a reply that completes on the calling
// thread with its result. The work must not touch objects of the calling thread. A reply deleted
// early takes its watcher along: the result is then dropped.
template <typename T, typename Work> duzi::base::Reply<T>* runOnWorker(Work work)
{
    auto* reply = new duzi::base::Reply<T>();
    auto* watcher = new QFutureWatcher<T>(reply);
    QObject::connect(watcher, &QFutureWatcher<T>::finished, reply, [reply, watcher] {
        reply->setValue(watcher->result());
        reply->finishLater();
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
    return reply;
}

} // namespace core::image
