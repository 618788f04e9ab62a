#pragma once

#include "core/rooms/Id.h"
#include "ui/widgets/SearchEditWidget.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLineEdit;

namespace diduda {
class BaseButton;
class TabScrollerButton;
} // namespace diduda

namespace ui::ads {
class ViewWidget;
} // namespace ui::ads

namespace ui::rooms {
class AllRoomsBrowserController;
class CreatePrivateRoomWidgetController;
class MyRoomsBrowserController;
} // namespace ui::rooms

namespace ui::widgets {

class RoomBrowserWidgetPrivate;

// The room directory page: a coloured header with the tabs "Featured", "All Rooms" and "My Rooms"
// and the room search box over the sections' pages. The Featured section is a web page, loaded
// only while it is the current one; the room lists of the other two come with the directory.
class RoomBrowserWidget : public QWidget
{
    Q_OBJECT

public:
    // The creation page is no tab: it exists while the private-room wizard runs.
    enum Section { Featured = 0, AllRooms = 1, MyRooms = 2, CreatePrivateRoom = 3 };
    // The join source of a private room the wizard has just created.
    static constexpr int kJoinSourceCreatedRoom = 36;

    explicit RoomBrowserWidget(QWidget* parent = nullptr);
    ~RoomBrowserWidget() override;

    // Leaving Featured releases its web content; Featured is loaded afresh, All Rooms shows the
    // language's default category afresh; an unknown value acts as Featured.
    void showTab(int section);
    int currentSection() const;
    // Only while Featured is current: selects it again, which reloads it.
    void reloadFeatured();
    // Only while Featured is current: releases its web content.
    void closeFeaturedContent();
    // Fills the search box and starts the search on All Rooms (an empty text starts none).
    void searchRooms(const QString& text);
    void clearSearch();
    QString searchText() const;

    diduda::TabScrollerButton* allRoomsTab() const;
    rooms::AllRoomsBrowserController* allRoomsController() const;
    rooms::MyRoomsBrowserController* myRoomsController() const;
    rooms::CreatePrivateRoomWidgetController* createPrivateRoomController() const;
    // The room's context menu at the mouse; returns when it closes.
    void showContextMenu(const core::rooms::Id& roomId);
    SearchEditWidget* searchBox() const;
    QCheckBox* joinInvisibleBox() const;
    diduda::BaseButton* adultSwitch() const;
    // The advertisement shown above or beside the pages; null when none is.
    ads::ViewWidget* topAdView() const;
    ads::ViewWidget* rightAdView() const;

signals:
    void languageChanged();
    // After every showing of the room context menu.
    void contextMenuClosed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<RoomBrowserWidgetPrivate> d;
};

} // namespace ui::widgets
