#include "ui/rooms/RoomWidgetController.h"

#include "core/rooms/IInfo.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "ui/widgets/CaptionedPage.h"

#include <QCoreApplication>

namespace ui::rooms {

RoomWidgetController::RoomWidgetController(
    const core::rooms::Id& roomId, QSharedPointer<core::rooms::Session> session)
    : roomId_(roomId)
    , session_(std::move(session))
    , page_(new widgets::CaptionedPage(QStringLiteral("RoomWidget"), QString()))
{
    updateCaption();
    if (session_)
        connect(
            session_.data(), &core::rooms::Session::fullyJoined, this, &RoomWidgetController::updateCaption);
}

RoomWidgetController::~RoomWidgetController()
{
    if (page_ && !page_->parent())
        delete page_;
}

QWidget* RoomWidgetController::widget() const
{
    return page_;
}

void RoomWidgetController::showPrivateRoomChat()
{
    if (!session_ || session_->isFullyJoined()) {
        privateRoomChatShown_ = true;
        return;
    }
    // Once, when the join completes.
    auto* once = new QObject(this);
    connect(session_.data(), &core::rooms::Session::fullyJoined, once, [this, once] {
        privateRoomChatShown_ = true;
        once->deleteLater();
    });
}

void RoomWidgetController::updateCaption()
{
    if (!page_)
        return;
    const auto info = session_ ? session_->info() : nullptr;
    const QString name = info && !info->name().isEmpty() ? info->name() : roomId_.toString();
    page_->setCaption(QCoreApplication::translate("General", "Room %1").arg(name));
}

} // namespace ui::rooms
