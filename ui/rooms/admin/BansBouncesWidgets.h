#pragma once

#include "diduda/ListItem.h"
#include "domain/gateway/RoomAdminRecords.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace diduda {
class AnimatedStackedWidget;
class FlatButton;
class IconedButton;
class LineEdit;
class List;
class PlainText;
}

namespace ui::rooms::ac {

// Whether a ban of the user may be offered now.
using BanPredicate = std::function<bool(const brevont::domain::admin::UserInfo& user)>;

// One user of the bans and bounces lists: the remove cross, the nickname, and "Ban" on hover while
// the predicate allows it (or a fixed status text instead).
class BansUserRow : public diduda::ListItem
{
    Q_OBJECT

public:
    BansUserRow(const brevont::domain::admin::UserInfo& user, bool removable, BanPredicate canBan,
        QWidget* parent = nullptr);

    brevont::domain::admin::UserInfo user() const { return user_; }
    void setStatusText(const QString& text);
    bool isBanOffered() const;
    // Shows or hides the Ban button of a row under the pointer after the bans changed.
    void updateBanOffer();
    bool isBanButtonShown() const;

signals:
    void removeClicked();
    void banClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    brevont::domain::admin::UserInfo user_;
    BanPredicate canBan_;
    bool hovered_ = false;
    diduda::IconedButton* remove_ = nullptr;
    diduda::PlainText* status_;
    diduda::FlatButton* ban_;
};

// A "clear all" question shown in place of a page's list until answered.
class ClearAllQuestion : public QWidget
{
    Q_OBJECT

public:
    explicit ClearAllQuestion(const QString& text, QWidget* parent = nullptr);

signals:
    void confirmed();
    void declined();
};

// Recent visitors, newest first, without the banned ones.
class RecentsTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RecentsTabWidget(BanPredicate canBan, QWidget* parent = nullptr);

    void setUsers(const std::vector<brevont::domain::admin::UserInfo>& recents,
        const std::vector<brevont::domain::admin::UserInfo>& banned);
    diduda::List* list() const { return list_; }

signals:
    void deleteRecentRequested(int userId);
    void deleteAllRecentsRequested();
    void banUserRequested(QString username);

private:
    BanPredicate canBan_;
    diduda::List* list_;
    diduda::FlatButton* clearAll_;
};

// Users bounced from the room, without the banned ones; clearing all asks first.
class BouncedTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BouncedTabWidget(BanPredicate canBan, QWidget* parent = nullptr);

    void setUsers(const std::vector<brevont::domain::admin::UserInfo>& bounced,
        const std::vector<brevont::domain::admin::UserInfo>& banned);
    void hideConfirmation();
    bool isConfirmationShown() const;
    diduda::List* list() const { return list_; }
    diduda::FlatButton* clearAllButton() const { return clearAll_; }

signals:
    void unbounceUserRequested(int userId);
    void unbounceAllUsersRequested();
    void banUserRequested(QString username);

private:
    BanPredicate canBan_;
    diduda::AnimatedStackedWidget* stack_;
    diduda::List* list_;
    ClearAllQuestion* question_;
    diduda::FlatButton* clearAll_;
};

// The left side: "Recents" and "Bounced" tabs with a search field above the recents, bounced and
// search pages.
class BansLeftWidget : public QWidget
{
    Q_OBJECT

public:
    BansLeftWidget(
        RecentsTabWidget* recents, BouncedTabWidget* bounced, QWidget* searchPage, QWidget* parent = nullptr);

    void setSearchMaxLength(int length);
    void showCurrentTabPage();
    void showSearchPage();
    QWidget* currentPage() const;
    diduda::LineEdit* searchEdit() const { return search_; }

signals:
    void recentsTabClicked();
    void openSearchClicked();
    void closeSearchClicked();
    void searchPatternChanged(QString str);
    void startGlobalSearchRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseTab(bool recents);

    diduda::AnimatedStackedWidget* stack_;
    RecentsTabWidget* recents_;
    BouncedTabWidget* bounced_;
    QWidget* searchPage_;
    diduda::FlatButton* recentsTab_;
    diduda::FlatButton* bouncedTab_;
    diduda::LineEdit* search_;
    diduda::IconedButton* closeSearch_;
    bool recentsChosen_ = true;
    bool searching_ = false;
};

// The right side: banned members with the "count/maximum" counter, a name filter and unbanning.
class BansRightWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BansRightWidget(QWidget* parent = nullptr);

    void setBannedCount(int count, int maximum);
    void setBannedUsers(const std::vector<brevont::domain::admin::UserInfo>& banned);
    void setSearchMaxLength(int length);
    QString counterText() const;
    diduda::List* list() const { return list_; }
    diduda::FlatButton* clearAllButton() const { return clearAll_; }

signals:
    void unbanUserRequested(int userId);
    void unbanAllUsersRequested();

private:
    void applyFilter();

    diduda::PlainText* counter_;
    diduda::LineEdit* filter_;
    diduda::AnimatedStackedWidget* stack_;
    diduda::List* list_;
    ClearAllQuestion* question_;
    diduda::FlatButton* clearAll_;
    bool filtered_ = false;
};

// The "Bans & Bounces" page: left side, a one-pixel line, right side.
class BansBouncesTab : public QWidget
{
    Q_OBJECT

public:
    BansBouncesTab(BansLeftWidget* left, BansRightWidget* right, QWidget* parent = nullptr);
};

} // namespace ui::rooms::ac
