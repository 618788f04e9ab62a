/*
 * Builds the invite box on the first widget() call, requests its link and copies that link when
 * the button is clicked. createWidget() subscribes to a reply, and the answer fills both the
 * controller's link and the box before showing the box. For kind 1, setRoomId() has to come before
 * the first widget() call, because the link is requested right there and only once per box.
 */
#include "ui/widgets/InviteCodeWidgetController.h"
#include "ui/widgets/InviteCodeWidgetController_p.h"

#include "core/Core.h"
#include "domain/deeplinks/DeepLinkUtils.h"
#include "duzi/base/Reply.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTimer>

namespace ui::widgets {

void InviteCodeWidgetControllerPrivate::createWidget(QWidget* parent)
{
    // An unknown kind leaves the pointer null, which is what widget() then returns.
    if (kind != 0 && kind != 1)
        return;
    inviteCodeWidget = new InviteCodeWidget(parent, kind);
    InviteCodeWidget* box = inviteCodeWidget;
    // Closing deletes the box and nulls the QPointer, so the next widget() call builds a new one
    // and requests a link again.
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &InviteCodeWidget::copyLinkClicked, this, &InviteCodeWidgetControllerPrivate::copyLink);

    core::Core* services = core::Core::instance();
    const std::shared_ptr<brevont::domain::DeepLinkUtils> links
        = services ? services->deepLinkUtils() : nullptr;
    if (!links)
        return;
    duzi::base::Reply<QUrl>* reply = kind == 0 ? links->inviteCodeLink() : links->roomLink(roomId);
    if (!reply)
        return;
    // The box may outlive its controller; the link then goes to the box alone.
    QPointer<InviteCodeWidgetControllerPrivate> self(this);
    reply->subscribe(box, [self, box](duzi::base::Reply<QUrl>* answer) {
        // A failed answer leaves the box in its waiting look and the stored link unchanged.
        if (!answer->hasValue())
            return;
        const QString shown = answer->value().toString();
        if (self)
            self->link = shown;
        box->setLink(shown);
        box->show();
    });
}

void InviteCodeWidgetControllerPrivate::copyLink()
{
    InviteCodeWidget* box = inviteCodeWidget;
    if (!box)
        return;
    QApplication::clipboard()->setText(link, QClipboard::Clipboard);
    box->setState(1);
    // The box is the timer's context, so closing it within the two seconds drops the callback.
    QTimer::singleShot(2000, box, [box] { box->setState(0); });
}

InviteCodeWidgetController::InviteCodeWidgetController(QObject* parent, int kind)
    : QObject(parent)
    , d(new InviteCodeWidgetControllerPrivate(kind, this))
{
}

InviteCodeWidgetController::~InviteCodeWidgetController() = default;

void InviteCodeWidgetController::setRoomId(const brevont::domain::RoomId& roomId)
{
    d->roomId = roomId;
}

QWidget* InviteCodeWidgetController::widget(QWidget* parent)
{
    if (!d->inviteCodeWidget)
        d->createWidget(parent);
    return d->inviteCodeWidget;
}

QString InviteCodeWidgetController::link() const
{
    return d->link;
}

} // namespace ui::widgets
