#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemModel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;

namespace ui::rooms::member_list {

class RoomMemberListWidget;

class RoomMemberListWidgetPrivate : public QObject
{
public:
    explicit RoomMemberListWidgetPrivate(RoomMemberListWidget* q);

    void build();
    void retranslate();
    void refreshAdminButtons();
    void onClicked(const QModelIndex& index);
    void onContextMenu(const QPoint& pos);

    RoomMemberListWidget* q;
    QWidget* searchRow = nullptr;
    QLineEdit* searchEdit = nullptr;
    QToolButton* searchButton = nullptr;
    QToolButton* closeSearch = nullptr;
    QPushButton* joinQueue = nullptr;
    QPushButton* leaveQueue = nullptr;
    QWidget* adminRow = nullptr;
    QPushButton* clearQueue = nullptr;
    QPushButton* unrestrictAll = nullptr;
    QPushButton* restrictAll = nullptr;
    QListView* view = nullptr;
    QPointer<QAbstractItemModel> model;
};

} // namespace ui::rooms::member_list
