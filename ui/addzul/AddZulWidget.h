#pragma once

#include "domain/UserId.h"
#include "domain/session/SessionEnums.h"

#include <QPoint>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>
#include <tuple>

namespace brevont::domain {
class UserProfilePictureRepository;
} // namespace brevont::domain
namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers
namespace core::managers {
class ZulManager;
} // namespace core::managers
namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace ui::widgets {

class AddZulWidgetPrivate;

// (user id, nickname, online status) per user found, as the contact manager's user search answers.
using AddZulSearchHits = QVector<std::tuple<int, QString, brevont::domain::UserOnlineStatus>>;
using AddZulSearchReply = duzi::base::Reply<AddZulSearchHits>;

struct AddZulSearchServices
{
    core::managers::ZulManager* zulManager = nullptr;
    core::helpers::UserInfoQuery* userInfoQuery = nullptr;
    brevont::domain::UserProfilePictureRepository* pictures = nullptr;
    // The contact manager's user search unless replaced.
    std::function<AddZulSearchReply*(const QString& nickname)> searchByNickname;
};

// The find-and-add-contacts window: a nickname search, one row per user found kept current while the
// window is open, and an invite-link box. Reports what the user asks for; does nothing itself.
// Deletes itself when closed.
class AddZulWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AddZulWidget(QWidget* parent, AddZulSearchServices services);
    ~AddZulWidget() override;

    // Page shown: 0 waiting, 1 not found, 2 results.
    int currentPage() const;

signals:
    void openImRequested(brevont::domain::UserId userId);
    void addZulButtonClicked(brevont::domain::UserId userId);
    void viewProfileClicked(brevont::domain::UserId userId);
    void zulContextMenuRequested(brevont::domain::UserId userId, bool isBuddy, QPoint point);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AddZulWidgetPrivate> d;
};

} // namespace ui::widgets
