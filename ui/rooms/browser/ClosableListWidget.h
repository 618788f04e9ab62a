#pragma once

#include "ui/rooms/models/MyRoomsTypes.h"

#include <QWidget>

#include <memory>

namespace ui::rooms {

class ClosableListWidgetPrivate;
class ThreeStateFilterButtonPrivate;
class ClosableListWidgetEmptyItemPrivate;

// Three labels of which one is selected: all, public or private rooms.
class ThreeStateFilterButton : public QWidget
{
    Q_OBJECT

public:
    enum State {
        Left = 0,
        Middle = 1,
        Right = 2,
    };

    explicit ThreeStateFilterButton(QWidget* parent = nullptr);
    ~ThreeStateFilterButton() override;

    void setTexts(const QString& left, const QString& middle, const QString& right);
    void setToolTips(const QString& left, const QString& middle, const QString& right);
    void setAccessibleTexts(const QString& left, const QString& middle, const QString& right);
    // Selects without reporting.
    void setState(State state);
    State state() const;

signals:
    void stateChanged(ui::rooms::ThreeStateFilterButton::State state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ThreeStateFilterButtonPrivate;
    std::unique_ptr<ThreeStateFilterButtonPrivate> d;
};

// The card an empty my-rooms group shows in place of its rooms.
class ClosableListWidgetEmptyItem : public QWidget
{
    Q_OBJECT

public:
    explicit ClosableListWidgetEmptyItem(QWidget* parent = nullptr);
    ~ClosableListWidgetEmptyItem() override;

    void setText(const QString& text);
    QString text() const;
    static int itemHeight();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<ClosableListWidgetEmptyItemPrivate> d;
};

// The header row of a my-rooms group: its title (which opens and closes the group) and, by group,
// the filter, "Clear All" or the create buttons; an empty group's card under it. Holds no rooms.
class ClosableListWidget : public QWidget
{
    Q_OBJECT

public:
    ClosableListWidget(MyRoomsGroupType type, QWidget* parent = nullptr);
    ~ClosableListWidget() override;

    static QSize preferredSize(int type, bool emptyItemShown);

    void setCreateButtonsVisible(bool publicButton, bool privateButton);
    void setClearAllVisible(bool visible);
    void setFilterVisible(bool visible);
    void setEmptyItemVisible(bool visible);
    void setFilterState(int state);
    void setMinimized(bool minimized);

    MyRoomsGroupType type() const;

signals:
    void minimizeClosableListClicked(ui::rooms::MyRoomsGroupType type);
    void maximizeClosableListClicked(ui::rooms::MyRoomsGroupType type);
    void filterStateChanged(ui::rooms::MyRoomsGroupType type, ui::rooms::FilterState state);
    void clearAllClicked(ui::rooms::MyRoomsGroupType type);
    void createPublicRoomClicked();
    void createPrivateRoomClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class ClosableListWidgetPrivate;
    std::unique_ptr<ClosableListWidgetPrivate> d;
};

} // namespace ui::rooms
