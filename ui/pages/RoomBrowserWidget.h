#pragma once

#include <QWidget>

#include <memory>

class QLineEdit;

namespace diduda {
class TabScrollerButton;
} // namespace diduda

namespace ui::widgets {

class RoomBrowserWidgetPrivate;

// The room directory page: a coloured header with the tabs "Featured", "All Rooms" and "My Rooms"
// and the room search box over the sections' pages. The Featured section is a web page, loaded
// only while it is the current one; the room lists of the other two come with the directory.
class RoomBrowserWidget : public QWidget
{
    Q_OBJECT

public:
    enum Section { Featured = 0, AllRooms = 1, MyRooms = 2 };

    explicit RoomBrowserWidget(QWidget* parent = nullptr);
    ~RoomBrowserWidget() override;

    // Leaving Featured releases its web content; Featured is loaded afresh; an unknown value acts as
    // Featured.
    void selectSection(int section);
    int currentSection() const;
    // Only while Featured is current: selects it again, which reloads it.
    void reloadFeatured();
    // Only while Featured is current: releases its web content.
    void closeFeaturedContent();
    // Fills the search box and starts the search.
    void searchFor(const QString& text);
    void clearSearch();
    QString searchText() const;

    diduda::TabScrollerButton* allRoomsTab() const;
    QLineEdit* searchBox() const;

signals:
    void languageChanged();
    // The search box asks for rooms matching the text (Enter, or searchFor).
    void searchRequested(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<RoomBrowserWidgetPrivate> d;
};

} // namespace ui::widgets
