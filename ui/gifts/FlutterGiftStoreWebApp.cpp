#include "ui/gifts/FlutterGiftStoreWebApp.h"

#include "ui/web/FlutterWidget.h"
#include "ui/widgets/FlutterPageRoute.h"

#include <QPointer>

namespace ui::gifts {

namespace {

class FlutterGiftStoreWebApp : public GiftStoreWebApp
{
public:
    FlutterGiftStoreWebApp(int pageKind, QWidget* parent)
        : GiftStoreWebApp(parent)
        , controller_(new widgets::FlutterWidgetController(pageKind, this))
    {
        connect(controller_, &widgets::FlutterWidgetController::shown, this, &GiftStoreWebApp::shown);
    }

    // One window: once it is gone the controller would make another, which nobody would show.
    QWidget* widget() override
    {
        if (!made_) {
            made_ = true;
            window_ = controller_->widget(nullptr);
        }
        return window_;
    }

    void sendEvent(const QVariantMap& event) override { controller_->sendEvent(event); }

private:
    widgets::FlutterWidgetController* controller_;
    QPointer<QWidget> window_;
    bool made_ = false;
};

int flutterPageKindOfRoute(const QString& route)
{
    for (const int kind : { widgets::TextColor, widgets::GiftStore, widgets::IncomingCall, widgets::OutgoingCall,
             widgets::RewardsPage, widgets::RoomPassword }) {
        if (widgets::flutterPageRoute(kind) == route)
            return kind;
    }
    return -1;
}

} // namespace

GiftStoreWebApp* createFlutterGiftStoreWebApp(const QString& pageKind, QWidget* parent)
{
    const int kind = flutterPageKindOfRoute(pageKind);
    return kind < 0 || pageKind.isEmpty() ? nullptr : new FlutterGiftStoreWebApp(kind, parent);
}

} // namespace ui::gifts
