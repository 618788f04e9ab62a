#pragma once

#include "ui/rooms/admin/BansBouncesWidgets.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace brevont::domain {
class RoomAdminConsole;
}

namespace ui::rooms::ac {

class SearchTabWidgetControllerPrivate;

// The search page of the bans side: the room's members, recents and bounced users filtered by a
// pattern, and on request the pattern looked up as a nickname among all users.
class SearchTabWidgetController : public QObject
{
    Q_OBJECT

public:
    // Looks a nickname up; the answer is the user id, or nothing when nobody has that nickname.
    using NicknameLookup = std::function<void(const QString& nickname, QObject* context,
        std::function<void(std::optional<int>)> answer)>;

    SearchTabWidgetController(std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole,
        BanPredicate canBan, QObject* parent = nullptr);
    ~SearchTabWidgetController() override;

    QWidget* widget() const;
    void clear();
    void refresh();
    // The bans changed: the rows shown say who is banned now, and Ban is offered where it may be.
    void updateBanned();
    void setSearchPattern(const QString& pattern);
    void startGlobalSearch();
    // The program's user search unless replaced (tests).
    void setNicknameLookup(NicknameLookup lookup);

    diduda::List* list() const;
    QString statusText() const;

private:
    std::unique_ptr<SearchTabWidgetControllerPrivate> d;
};

} // namespace ui::rooms::ac
