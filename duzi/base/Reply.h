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
        m_handlers.insert(context, Entry { QPointer<QObject>(context), std::move(handler) });
        QObject::connect(context, &QObject::destroyed, this, [this, context] { m_handlers.remove(context); });
    }

    void setValue(T value)
    {
        m_value = std::move(value);
        setHasValue(true);
    }

    T value() const { return m_value; }

protected:
    void notifyHandlers() override
    {
        QVector<Entry> pending;
        pending.reserve(m_handlers.size());
        for (auto it = m_handlers.cbegin(); it != m_handlers.cend(); ++it)
            pending.append(it.value());
        for (const Entry& entry : qAsConst(pending)) {
            // A handler earlier in the list may have destroyed this context.
            if (entry.context)
                entry.handler(this);
        }
        pending.clear();
        m_handlers.clear();
    }

private:
    struct Entry
    {
        QPointer<QObject> context;
        Handler handler;
    };

    QHash<QObject*, Entry> m_handlers;
    T m_value {};
};

} // namespace duzi::base
