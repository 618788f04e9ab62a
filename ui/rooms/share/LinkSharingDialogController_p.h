#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace ui::rooms {

class LinkSharingDialogController;
class LinkSharingEntireDialog;

class LinkSharingDialogControllerPrivate : public QObject
{
    Q_OBJECT

public:
    void copyLink(const QString& link, LinkSharingEntireDialog* dialog, bool confirm);

    QPointer<LinkSharingEntireDialog> dialog;
    LinkSharingDialogController* q = nullptr;
    // One copy connection per card, replaced when the link is set again.
    QMetaObject::Connection copyConnection;
};

} // namespace ui::rooms
