#pragma once

#include <QPoint>
#include <QWidget>

#include <memory>

class QAbstractItemModel;
class QAbstractItemView;
class QLineEdit;

namespace ui::rooms::member_list {

class RoomMemberListWidgetPrivate;

// The member list of a room window: a search row, the queue and admin buttons, and one row per
// member (the queue first). Clicks become signals; it acts on nothing itself.
class RoomMemberListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RoomMemberListWidget(QWidget* parent = nullptr);
    ~RoomMemberListWidget() override;

    void setModel(QAbstractItemModel* model);
    void showSearch();
    void hideSearch();
    bool isSearchShown() const;

    QAbstractItemView* view() const;
    QLineEdit* searchEdit() const;

signals:
    void roomMemberWhoPublishingClicked(int userId);
    void roomMemberWhoIgnoredByMeClicked(int userId);
    void justRoomMemberClicked(int userId);
    void memberRestrictButtonClicked(int userId);
    void memberUnrestrictButtonClicked(int userId);
    void showRoomMemberContextMenuRequested(int userId, QPoint point);
    void showSearchButtonClicked();
    void hideSearchButtonClicked();
    void searchPatternChanged(const QString& searchPattern);
    void joinMicQueueButtonClicked();
    void leaveMicQueueButtonClicked();
    void clearMicQueueButtonClicked();
    void unrestrictAllInMicQueueButtonClicked();
    void restrictAllSpeakersButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<RoomMemberListWidgetPrivate> d;
};

} // namespace ui::rooms::member_list
