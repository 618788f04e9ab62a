#pragma once

// A system-menu listener for tests: records every menu event it is offered (command, status of a
// status event, the accepted flag as it arrived) and accepts the commands it is told to.

#include "ui/menu_events/Listener.h"
#include "ui/menu_events/MenuEvent.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

namespace testsupport {

class RecordingMenuListener : public ui::menu_events::IListener
{
public:
    struct Offered
    {
        int command;
        int status; // -1 unless a status event
        bool arrivedAccepted;
    };

    explicit RecordingMenuListener(QString name = QString(), QSet<int> accepts = {})
        : name(std::move(name))
        , accepts(std::move(accepts))
    {
    }

    void onMenuEvent(ui::menu_events::MenuEvent* event) override
    {
        const auto* status = dynamic_cast<ui::menu_events::StatusMenuEvent*>(event);
        offered.append({ event->type(), status ? status->status() : -1, event->isAccepted() });
        if (log)
            log->append(name);
        if (acceptsAll || accepts.contains(event->type()))
            event->setAccepted(true);
        if (onOffered)
            onOffered(event);
    }

    QVector<int> commands() const
    {
        QVector<int> result;
        for (const Offered& o : offered)
            result << o.command;
        return result;
    }

    QString name;
    QSet<int> accepts;
    bool acceptsAll = false;
    QVector<Offered> offered;
    QStringList* log = nullptr;
    std::function<void(ui::menu_events::MenuEvent*)> onOffered;
};

} // namespace testsupport
