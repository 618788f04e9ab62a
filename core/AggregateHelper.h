#pragma once

#include "duzi/base/Reply.h"

#include <QObject>
#include <QVector>

#include <functional>
#include <optional>
#include <utility>

namespace core {

// Waits for a list of replies and hands their values, in completion order, to one callback once
// the last has completed; failed replies add nothing. An empty list calls back at once, with no
// vector. The helper owns none of the replies; its creator decides how long it lives.
template <typename T> class AggregateHelper : public QObject
{
public:
    using Callback = std::function<void(std::optional<QVector<T>>)>;

    AggregateHelper(const QVector<duzi::base::Reply<T>*>& replies, Callback callback)
        : total_(replies.size())
        , callback_(std::move(callback))
    {
        if (replies.isEmpty()) {
            callback_(std::nullopt);
            return;
        }
        for (duzi::base::Reply<T>* reply : replies) {
            // The reply as context: the connection ends with it.
            QObject::connect(
                reply, &duzi::base::BaseReply::ready, reply, [this, reply] { onReplyReady(reply); },
                Qt::DirectConnection);
        }
    }

private:
    void onReplyReady(duzi::base::Reply<T>* reply)
    {
        if (reply->hasValue())
            results_.append(reply->value());
        ++completed_;
        if (completed_ == total_)
            callback_(results_);
    }

    int total_ = 0;
    int completed_ = 0;
    QVector<T> results_;
    Callback callback_;
};

} // namespace core
