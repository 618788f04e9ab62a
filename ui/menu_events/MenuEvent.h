#pragma once

namespace ui::menu_events {

// The commands of the system menu, the tray menu and the taskbar's tasks.
enum Command : int {
    FullScreen = 0,
    AppearanceSettings = 1,
    HideApplication = 2,
    ShowApplication = 3,
    About = 4,
    Preferences = 5,
    LogOut = 6,
    CloseActiveWindow = 7,
    Exit = 8,
    AccountInfo = 9,
    UpgradeAccount = 10,
    CreateNickname = 11,
    CloseConversation = 12,
    EditProfile = 13,
    SetCustomMessage = 14,
    ChangeStatus = 15,
    SupportSite = 16,
    ReportBug = 17,
    ResetPassword = 18,
    SearchRooms = 19,
    FeaturedRooms = 20,
    AllRooms = 22,
    MyRooms = 23,
    OpenMyRoom = 24,
    EditMyRoom = 25,
    CreatePrivateRoom = 26,
    AddZul = 27,
    ShowAdminConsole = 33,
    MyAccount = 34,
    MyBrevontPage = 35,
};

// One menu command on its way through the listeners; a listener accepts it to claim it.
class MenuEvent
{
public:
    explicit MenuEvent(int command);
    virtual ~MenuEvent();

    int type() const;
    bool isAccepted() const;
    void setAccepted(bool accepted);

private:
    int command_;
    bool accepted_ = false;
};

// "Change Status" with the chosen status (1 online, 2 away, 3 do-not-disturb, 4 invisible).
class StatusMenuEvent : public MenuEvent
{
public:
    explicit StatusMenuEvent(int status);

    int status() const;

private:
    int status_;
};

} // namespace ui::menu_events
