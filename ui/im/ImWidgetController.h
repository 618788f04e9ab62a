#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QPointer>

class QStackedWidget;
class QWidget;

namespace ui::widgets {
class CaptionedPage;
} // namespace ui::widgets

namespace ui::im {

// One private conversation: its page (conversation, then the partner's profile page).
class ImWidgetController : public QObject
{
    Q_OBJECT

public:
    ImWidgetController(brevont::domain::UserId userId, const QString& nickname);
    ~ImWidgetController() override;

    brevont::domain::UserId userId() const { return userId_; }
    // Null once deleted with its window or area.
    QWidget* widget() const;
    void showProfilePage();
    bool isProfilePageShown() const;

private:
    brevont::domain::UserId userId_;
    QPointer<QStackedWidget> stack_;
    // Set while the page is being destroyed: its `destroyed` may reach the owner, which then
    // deletes this controller before the guarded pointer above is cleared.
    bool stackGone_ = false;
    QPointer<widgets::CaptionedPage> profile_;
};

} // namespace ui::im
