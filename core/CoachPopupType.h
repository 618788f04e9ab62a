#pragma once

#include <QMetaType>
#include <QString>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core {

// The one-time hints that point at controls of the main window, a room or a conversation.
enum class CoachPopupType : int {
    AllRoomsTab = 0,
    SearchRooms = 1,
    HomeButton = 2,
    ActiveRoomsNode = 3,
    TalkingNow = 4,
    RoomToggleAudioButton = 5,
    RoomToggleVideoButton = 6,
    FollowRoomButton = 7,
    RoomMemberList = 8,
    RoomChatlog = 9,
    WaitingList = 10,
    MicButton = 11,
    RoomMenuButton = 12,
    RoomTitleInActiveRooms = 13,
    RearrangeVideoByDnd = 14,
    ImAddZulButton = 15,
    RecentsNode = 16,
    ImProfilePicture = 17,
    ImSendGiftButton = 18,
};

constexpr int coachPopupTypeCount = 19;

// The settings key that remembers the hint was read; empty for a value outside the enumeration.
QString coachPopupSettingKey(CoachPopupType type);
// Title and message in the current language (context "General").
QString coachPopupTitle(CoachPopupType type);
QString coachPopupText(CoachPopupType type);

// The read flag through the settings repository's typed pair of the kind.
bool isCoachPopupRead(const brevont::domain::SettingsRepository& settings, CoachPopupType type);
void markCoachPopupRead(brevont::domain::SettingsRepository& settings, CoachPopupType type);

} // namespace core

Q_DECLARE_METATYPE(core::CoachPopupType)
