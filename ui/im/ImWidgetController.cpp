#include "ui/im/ImWidgetController.h"

#include "ui/widgets/CaptionedPage.h"

#include <QCoreApplication>
#include <QStackedWidget>

namespace ui::im {

ImWidgetController::ImWidgetController(brevont::domain::UserId userId, const QString& nickname)
    : userId_(userId)
    , stack_(new QStackedWidget())
{
    stack_->setObjectName(QStringLiteral("ImWidget"));
    connect(stack_, &QObject::destroyed, this, [this] { stackGone_ = true; });
    const QString name = nickname.isEmpty() ? QString::number(userId) : nickname;
    stack_->addWidget(new widgets::CaptionedPage(QStringLiteral("ImWidget_Conversation"),
        QCoreApplication::translate("General", "Conversation with %1").arg(name)));
    profile_ = new widgets::CaptionedPage(QStringLiteral("ImWidget_Profile"),
        QCoreApplication::translate("General", "Profile of %1").arg(name));
    stack_->addWidget(profile_);
}

ImWidgetController::~ImWidgetController()
{
    // The page belongs to its area or window; a page not placed anywhere goes with the controller.
    if (!stackGone_ && stack_ && !stack_->parent())
        delete stack_;
}

QWidget* ImWidgetController::widget() const
{
    return stack_;
}

void ImWidgetController::showProfilePage()
{
    if (stack_ && profile_)
        stack_->setCurrentWidget(profile_);
}

bool ImWidgetController::isProfilePageShown() const
{
    return stack_ && profile_ && stack_->currentWidget() == profile_;
}

} // namespace ui::im
