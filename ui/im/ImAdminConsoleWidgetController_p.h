/*
 * Holds the state behind one console controller: the session, the widget that shows it, the
 * docking helper and the header panel. The shared helpers work on the session, headerRequest and
 * onSessionClosed directly, so these stay public.
 */
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

namespace core::im {
class ImAdminConsoleSession;
} // namespace core::im
namespace diduda {
class DefaultWindowContainer;
template <typename Container, typename Tag> class AttachDetachController;
} // namespace diduda

namespace ui::im {

class ImAdminConsoleWidget;
class ImAdminConsoleWidgetController;
class ImWidgetTopPanel;

class ImAdminConsoleWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ImAdminConsoleWidgetControllerPrivate(ImAdminConsoleWidgetController* owner);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void onSessionClosed();
    void reloadLines();
    void updateHeader();
    void updatePicture();
    QString windowTitle() const;

    using Docking = diduda::AttachDetachController<diduda::DefaultWindowContainer, void>;

    ImAdminConsoleWidgetController* q;
    // Turns null by itself when the widget is destroyed, so test it before use.
    QPointer<ImAdminConsoleWidget> widget;
    Docking* attachDetach = nullptr;
    ImWidgetTopPanel* topPanel = nullptr;
    QSharedPointer<core::im::ImAdminConsoleSession> session;
    QVector<QMetaObject::Connection> sessionConnections;
    // Raised by replaceSession for each new session, so a number noted under the earlier one no
    // longer matches.
    int headerRequest = 0;
};

} // namespace ui::im
