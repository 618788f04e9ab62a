#pragma once

// A system-menu listener for tests: records every menu event it is offered (command, status of a
// status event, the accepted flag as it arrived) and accepts the commands it is told to.

#include "ui/system_menu/Listener.h"
#include "ui/system_menu/MenuEvent.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

namespace testsupport {

class RecordingMenuListener : public ui::system_menu::IListener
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

    void onMenuEvent(ui::system_menu::MenuEvent* event) override
    {
        const auto* status = dynamic_cast<ui::system_menu::StatusMenuEvent*>(event);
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
    std::function<void(ui::system_menu::MenuEvent*)> onOffered;
};

} // namespace testsupport
