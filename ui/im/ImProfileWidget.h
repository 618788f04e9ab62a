#pragma once

#include "domain/UserId.h"

#include <QWidget>

#include <memory>

namespace ui::widgets::web {
class ProfileWidgetController;
} // namespace ui::widgets::web

namespace ui::im {

class ImProfileWidgetPrivate;

// The peer's profile page beside the conversation.
class ImProfileWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImProfileWidget(QWidget* parent = nullptr);
    ~ImProfileWidget() override;

    void showProfile(brevont::domain::UserId userId);
    // Closes and deletes the current page; the next showing builds a new one.
    void clearProfile();
    void closeProfile() { clearProfile(); }
    widgets::web::ProfileWidgetController* controller() const;

signals:
    void closeProfileClicked();

private:
    std::unique_ptr<ImProfileWidgetPrivate> d;
};

} // namespace ui::im
