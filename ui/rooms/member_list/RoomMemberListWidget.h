#pragma once

#include "ui/rooms/member_list/RoomMemberListModel.h"

#include <QPoint>
#include <QVector>
#include <QWidget>

#include <memory>

class QAbstractItemModel;

namespace ui::rooms::member_list {

class RoomMemberListWidgetPrivate;
class SearchWidget;

// The member list pane of a room window. It mirrors the flat member-list model row for row, but
// makes row widgets only for the rows in view and reuses them by row kind, so a room of many
// thousand members costs a screenful of widgets. Clicks, menus and buttons become signals.
class RoomMemberListWidget : public QWidget
{
    Q_OBJECT

public:
    // What the list knows of one model row.
    struct RowRecord
    {
        ModelItemType type = ModelItemType::Title;
        int userId = 0;
        bool shown = true;
        int height = 0;
    };

    explicit RoomMemberListWidget(QWidget* parent = nullptr);
    ~RoomMemberListWidget() override;

    void setModel(QAbstractItemModel* model);
    void showSearchWidget();
    void hideSearchWidget();

    int count() const;
    QVector<RowRecord> rowRecords() const;
    // The live widget of a row, or null while the row is out of view.
    QWidget* rowWidget(int row) const;
    int liveWidgetCount() const;
    // count() where no row lies; `point` in the list's coordinates.
    int indexAt(const QPoint& point) const;
    // Lays the rows out now rather than at the next turn of the event loop.
    void updateLayout();
    void scrollToItem(int row);
    SearchWidget* searchWidget() const;
    bool isSearchShown() const;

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
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class RoomMemberListWidgetPrivate;
    std::unique_ptr<RoomMemberListWidgetPrivate> d;
};

} // namespace ui::rooms::member_list
