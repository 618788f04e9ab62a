/*
 * Models what the main area shows as small immutable objects, one class per view, each carrying
 * its MainViewState tag. The conversation and room states add the id they show; the others come
 * from one template that fixes the tag at compile time. A holder of a base pointer reads type() to
 * learn which class it may cast to.
 */
#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"

#include <QMetaType>

namespace ui::helpers {

// Which view fills the main area beside the left panel.
enum class MainViewState : int {
    Im = 0,
    Room = 1,
    RoomBrowser = 2,
    Home = 3,
    Leaderboard = 4,
    Rewards = 5,
    Settings = 6,
    MultiWindow = 7,
};

// One entry of the view history; never changes after construction. The current state and the
// history share the very same objects.
class MainViewStateInterface
{
public:
    // Virtual so that an entry can be destroyed through a base pointer, including the id a derived
    // class holds.
    virtual ~MainViewStateInterface() = default;

    MainViewState type() const { return static_cast<MainViewState>(type_); }

protected:
    // Protected, so the tag is chosen by the derived class alone and always matches the payload
    // that class carries.
    explicit MainViewStateInterface(MainViewState type)
        : type_(static_cast<int>(type))
    {
    }

private:
    int type_;
};

class MainViewStateIm : public MainViewStateInterface
{
public:
    explicit MainViewStateIm(brevont::domain::UserId userId)
        : MainViewStateInterface(MainViewState::Im)
        , userId_(userId)
    {
    }

    brevont::domain::UserId userId() const { return userId_; }

private:
    brevont::domain::UserId userId_;
};

class MainViewStateRoom : public MainViewStateInterface
{
public:
    explicit MainViewStateRoom(const brevont::domain::RoomId& roomId)
        : MainViewStateInterface(MainViewState::Room)
        , roomId_(roomId)
    {
    }

    // Returns a copy, which stays valid after the history has dropped this entry.
    brevont::domain::RoomId roomId() const { return roomId_; }

private:
    brevont::domain::RoomId roomId_;
};

// The views without a payload.
template <MainViewState Type> class MainViewStatePlain : public MainViewStateInterface
{
public:
    MainViewStatePlain()
        : MainViewStateInterface(Type)
    {
    }
};

// A class of its own, unlike an alias of the template, can be forward-declared by name.
class MainViewStateRoomBrowser : public MainViewStatePlain<MainViewState::RoomBrowser>
{
};
class MainViewStateHome : public MainViewStatePlain<MainViewState::Home>
{
};
class MainViewStateLeaderboard : public MainViewStatePlain<MainViewState::Leaderboard>
{
};
class MainViewStateRewards : public MainViewStatePlain<MainViewState::Rewards>
{
};
class MainViewStateSettings : public MainViewStatePlain<MainViewState::Settings>
{
};
class MainViewStateMultiWindow : public MainViewStatePlain<MainViewState::MultiWindow>
{
};

} // namespace ui::helpers

// Has to stand outside the namespace, because the macro specializes a Qt template. It lets the
// enum be stored in a QVariant.
Q_DECLARE_METATYPE(ui::helpers::MainViewState)
