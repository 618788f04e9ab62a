/*
 * Fills a plain widget with the page of a web profile controller and passes that controller's
 * close request on as its own signal. Showing sets the user id first and then shows the page;
 * clearing closes it, while the controller stays for the next showing.
 */
#include "ui/im/ImProfileWidget.h"

#include "ui/web/ProfileWidgetController.h"

#include <QHBoxLayout>

namespace ui::im {

class ImProfileWidgetPrivate : public QObject
{
public:
    // The controller is a QObject child of this object and so is destroyed together with it,
    // before the outer widget's base class deletes its child widgets.
    explicit ImProfileWidgetPrivate(ImProfileWidget* q)
        : widget(q)
        , controller(new widgets::web::ProfileWidgetController(this))
    {
    }

    ImProfileWidget* widget = nullptr;
    widgets::web::ProfileWidgetController* controller = nullptr;
};

ImProfileWidget::ImProfileWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ImProfileWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("ImWidget_Profile"));
    connect(d->controller, &widgets::web::ProfileWidgetController::closeProfileClicked, this,
        &ImProfileWidget::closeProfileClicked);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(d->controller->widget(this));
}

ImProfileWidget::~ImProfileWidget() = default;

void ImProfileWidget::showProfile(brevont::domain::UserId userId)
{
    d->controller->setUserId(int(userId));
    d->controller->show();
}

void ImProfileWidget::clearProfile()
{
    d->controller->closePage();
}

widgets::web::ProfileWidgetController* ImProfileWidget::controller() const
{
    return d->controller;
}

} // namespace ui::im
