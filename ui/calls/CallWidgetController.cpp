#include "ui/calls/CallWidgetController.h"

#include "core/Core.h"
#include "core/managers/ZulManager.h"
#include "ui/widgets/CaptionedPage.h"

#include <QCoreApplication>

namespace ui::calls {

CallWidgetController::CallWidgetController() = default;

CallWidgetController::~CallWidgetController()
{
    delete window_;
}

void CallWidgetController::showCallWidget(brevont::domain::UserId userId)
{
    auto* core = core::Core::instance();
    const auto zul = core && core->zulManager() ? core->zulManager()->findZul(userId) : nullptr;
    const QString name = zul ? zul->nickname() : QString::number(userId);
    auto* page = qobject_cast<widgets::CaptionedPage*>(window_.data());
    if (!page) {
        page = new widgets::CaptionedPage(QStringLiteral("CallWidget"), QString());
        page->setAttribute(Qt::WA_DeleteOnClose);
        page->resize(360, 480);
        window_ = page;
    }
    userId_ = userId;
    const QString caption = QCoreApplication::translate("General", "Call with %1").arg(name);
    page->setCaption(caption);
    page->setWindowTitle(caption);
    page->show();
    page->raise();
    page->activateWindow();
}

} // namespace ui::calls
