#pragma once

#include "duzi/base/BaseReply.h"

#include <QHash>
#include <QPointer>
#include <QVector>

#include <functional>
#include <utility>

namespace duzi::base {

// Typed one-shot result. Consumers subscribe with a context object (usually `this`); a handler
// runs only while its context is alive, at most one handler per context.
template <typename T> class Reply : public BaseReply
{
public:
    using Handler = std::function<void(Reply<T>*)>;

    Reply() = default;

    void subscribe(QObject* context, Handler handler)
    {
        if (!context || !handler)
            return;
        handlers_.insert(context, Entry { QPointer<QObject>(context), std::move(handler) });
        QObject::connect(context, &QObject::destroyed, this, [this, context] { handlers_.remove(context); });
    }

    void setValue(T value)
    {
        value_ = std::move(value);
        setHasValue(true);
    }

    T value() const { return value_; }

protected:
    void notifyHandlers() override
    {
        QVector<Entry> pending;
        pending.reserve(handlers_.size());
        for (auto it = handlers_.cbegin(); it != handlers_.cend(); ++it)
            pending.append(it.value());
        for (const Entry& entry : qAsConst(pending)) {
            // A handler earlier in the list may have destroyed this context.
            if (entry.context) {
                setHandlerRan();
                entry.handler(this);
            }
        }
        pending.clear();
        handlers_.clear();
    }

private:
    struct Entry
    {
        QPointer<QObject> context;
        Handler handler;
    };

    QHash<QObject*, Entry> handlers_;
    T value_ {};
};

} // namespace duzi::base
