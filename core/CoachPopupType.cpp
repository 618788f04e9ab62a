/*
 * Maps each kind of coach popup to its settings key, its title and text, and the two settings
 * methods that tell and record whether it has been read. Everything rests on one constant table
 * indexed by the kind's numeric value; the public functions fetch their row through one checked
 * lookup and use a single part of it. A value outside the table has no row, which they turn into
 * an empty string, false or no action. No state is kept here: the read marks belong to the
 * SettingsRepository that the caller passes in.
 */
#include "core/CoachPopupType.h"

#include "domain/settings/SettingsRepository.h"

#include <QCoreApplication>

namespace core {

namespace {

using Settings = brevont::domain::SettingsRepository;

// Rows are filled in member order. The table is declared with coachPopupTypeCount elements, so
// surplus rows do not compile, but missing ones would leave null rows at the end, and the
// functions below use a row's members without checking them. A new kind therefore needs its row at
// the position of its value; a row inserted elsewhere shifts all later kinds onto the wrong texts
// and settings.
struct CoachPopupRow
{
    // Plain ASCII and not translated. Reading and marking go through the member pointers below and
    // do not use this key, so changing it here alone does not redirect them.
    const char* key;
    // Source text, untranslated: QT_TRANSLATE_NOOP only marks it for extraction. Its "General"
    // context must match the one given to translate(), or the translation is not found.
    const char* title;
    const char* text;
    // A const method, so the question can be put to a const repository. It must belong to the same
    // setting as markRead: all rows share these two pointer types, so the compiler does not notice
    // a mix-up between rows.
    bool (Settings::*isRead)() const;
    // Takes no argument: through this table a popup can be marked as read, but not as unread
    // again.
    void (Settings::*markRead)();
};

// Indexed by the kind's value.
const CoachPopupRow coachPopupRows[coachPopupTypeCount] = {
    { "ui/read_coach_popups/all_rooms_tab", QT_TRANSLATE_NOOP("General", "Find Rooms by Category"),
        QT_TRANSLATE_NOOP(
            "General", "Explore chat rooms by topics and interests to discover your community."),
        &Settings::readCoachPopupsAllRoomsTab, &Settings::setReadCoachPopupsAllRoomsTab },
    { "ui/read_coach_popups/search_rooms", QT_TRANSLATE_NOOP("General", "Search by keyword"),
        QT_TRANSLATE_NOOP("General", "Find rooms based on a keyword such as: Politics, Music, or Friends."),
        &Settings::readCoachPopupsSearchRooms, &Settings::setReadCoachPopupsSearchRooms },
    { "ui/read_coach_popups/home_button", QT_TRANSLATE_NOOP("General", "Home Area"),
        QT_TRANSLATE_NOOP("General",
            "The Home area contains your Virtual Gift status and all of your account info. It also allows "
            "you edit your profile and add pictures."),
        &Settings::readCoachPopupsHomeButton, &Settings::setReadCoachPopupsHomeButton },
    { "ui/read_coach_popups/active_rooms_node", QT_TRANSLATE_NOOP("General", "Active Chat Rooms"),
        QT_TRANSLATE_NOOP(
            "General", "When in one or more chat rooms, you can navigate back to them easily in this area."),
        &Settings::readCoachPopupsActiveRoomsNode, &Settings::setReadCoachPopupsActiveRoomsNode },
    { "ui/read_coach_popups/talking_now", QT_TRANSLATE_NOOP("General", "Now Talking"),
        QT_TRANSLATE_NOOP(
            "General", "The member currently talking on the microphone or playing music is shown here."),
        &Settings::readCoachPopupsTalkingNow, &Settings::setReadCoachPopupsTalkingNow },
    { "ui/read_coach_popups/room_toggle_audio_button", QT_TRANSLATE_NOOP("General", "Mute Audio"),
        QT_TRANSLATE_NOOP("General", "Click this button to toggle the chat room audio on and off."),
        &Settings::readCoachPopupsRoomToggleAudioButton, &Settings::setReadCoachPopupsRoomToggleAudioButton },
    { "ui/read_coach_popups/room_toggle_video_button", QT_TRANSLATE_NOOP("General", "Start Video"),
        QT_TRANSLATE_NOOP("General", "Click to toggle your video on and off in the chat room."),
        &Settings::readCoachPopupsRoomToggleVideoButton, &Settings::setReadCoachPopupsRoomToggleVideoButton },
    { "ui/read_coach_popups/follow_room_button", QT_TRANSLATE_NOOP("General", "Follow Rooms"),
        QT_TRANSLATE_NOOP("General",
            "Like this chat room? Follow this room for easy access later. See a list of all the rooms you "
            "follow in the 'My Rooms' area."),
        &Settings::readCoachPopupsFollowRoomButton, &Settings::setReadCoachPopupsFollowRoomButton },
    { "ui/read_coach_popups/room_member_list", QT_TRANSLATE_NOOP("General", "Chatters List"),
        QT_TRANSLATE_NOOP("General",
            "This is a list of all members currently in this chat room. Click to view their video or to "
            "interact with them."),
        &Settings::readCoachPopupsRoomMemberList, &Settings::setReadCoachPopupsRoomMemberList },
    { "ui/read_coach_popups/room_chatlog", QT_TRANSLATE_NOOP("General", "Text Chat Area"),
        QT_TRANSLATE_NOOP("General",
            "Here you can see the text, Virtual Gifts, and Stickers members are using to chat in this room."),
        &Settings::readCoachPopupsRoomChatlog, &Settings::setReadCoachPopupsRoomChatlog },
    { "ui/read_coach_popups/waiting_list", QT_TRANSLATE_NOOP("General", "Mic Queue"),
        QT_TRANSLATE_NOOP("General",
            "In most rooms, you\u2019ll need to join the Mic Queue and wait for your turn. Tap to see "
            "who\u2019s "
            "waiting."),
        &Settings::readCoachPopupsWaitingList, &Settings::setReadCoachPopupsWaitingList },
    { "ui/read_coach_popups/mic_button", QT_TRANSLATE_NOOP("General", "Talk using your Microphone"),
        QT_TRANSLATE_NOOP("General",
            "Click and hold this button to audio chat in this room. When in use, this button will be "
            "disabled."),
        &Settings::readCoachPopupsMicButton, &Settings::setReadCoachPopupsMicButton },
    { "ui/read_coach_popups/room_menu_button", QT_TRANSLATE_NOOP("General", "More Options"),
        QT_TRANSLATE_NOOP("General", "Find more app options here, including Zoom Text."),
        &Settings::readCoachPopupsRoomMenuButton, &Settings::setReadCoachPopupsRoomMenuButton },
    { "ui/read_coach_popups/room_title_in_active_rooms", QT_TRANSLATE_NOOP("General", "Exit Chat Room"),
        QT_TRANSLATE_NOOP("General",
            "Move your mouse pointer over the room name here and click the X to exit the chat room."),
        &Settings::readCoachPopupsRoomTitleInActiveRooms,
        &Settings::setReadCoachPopupsRoomTitleInActiveRooms },
    { "ui/read_coach_popups/rearrange_video_by_dnd", QT_TRANSLATE_NOOP("General", "Drag and drop videos"),
        QT_TRANSLATE_NOOP("General", "Drag and drop videos to arrange them as you like."),
        &Settings::readCoachPopupsRearrangeVideoByDnd, &Settings::setReadCoachPopupsRearrangeVideoByDnd },
    { "ui/read_coach_popups/im_add_zul_button", QT_TRANSLATE_NOOP("General", "Add Zul"),
        QT_TRANSLATE_NOOP("General",
            "Does this member seem pretty cool to chat with? Click the Add Zul button so you can see when "
            "they are online."),
        &Settings::readCoachPopupsImAddZulButton, &Settings::setReadCoachPopupsImAddZulButton },
    { "ui/read_coach_popups/recents_node", QT_TRANSLATE_NOOP("General", "Recent Messages"),
        QT_TRANSLATE_NOOP("General",
            "In the Recent area you will find all of your recent conversations. Click to remove someone or "
            "change the filter."),
        &Settings::readCoachPopupsRecentsNode, &Settings::setReadCoachPopupsRecentsNode },
    { "ui/read_coach_popups/im_profile_picture", QT_TRANSLATE_NOOP("General", "View Profile"),
        QT_TRANSLATE_NOOP("General",
            "Check out this member's pictures and profile. Toggle between their profile and your "
            "conversation by clicking this image."),
        &Settings::readCoachPopupsImProfilePicture, &Settings::setReadCoachPopupsImProfilePicture },
    { "ui/read_coach_popups/im_send_gift_button", QT_TRANSLATE_NOOP("General", "Send a Virtual Gift"),
        QT_TRANSLATE_NOOP("General",
            "Make a good impression on your Zul by sending them a fun Virtual Gift. These cute, sassy, or "
            "funny gifts are a great conversation starter."),
        &Settings::readCoachPopupsImSendGiftButton, &Settings::setReadCoachPopupsImSendGiftButton },
};

// The one place where a kind becomes an index, and so the only range check. The value 2, for
// example, gives the third row, with the title "Home Area" and readCoachPopupsHomeButton; -1 or
// coachPopupTypeCount gives null. Callers have to test the result before using it.
const CoachPopupRow* coachPopupRow(CoachPopupType type)
{
    const int index = static_cast<int>(type);
    // The lower bound matters because the index is signed, and a negative one would point before
    // the table.
    return index >= 0 && index < coachPopupTypeCount ? &coachPopupRows[index] : nullptr;
}

} // namespace

// Empty for a value without a row, so a caller should not use the result as a key unchecked.
QString coachPopupSettingKey(CoachPopupType type)
{
    const CoachPopupRow* row = coachPopupRow(type);
    return row ? QString::fromLatin1(row->key) : QString();
}

QString coachPopupTitle(CoachPopupType type)
{
    const CoachPopupRow* row = coachPopupRow(type);
    // Translated on each call rather than once in the table, so a translator installed later takes
    // effect at the next call. Without a translation the English source text comes back.
    return row ? QCoreApplication::translate("General", row->title) : QString();
}

// Works as coachPopupTitle does, in the same translation context, on the row's longer text.
QString coachPopupText(CoachPopupType type)
{
    const CoachPopupRow* row = coachPopupRow(type);
    return row ? QCoreApplication::translate("General", row->text) : QString();
}

// Asks the repository each time and caches nothing, so a mark set through markCoachPopupRead or
// directly on the settings counts equally.
bool isCoachPopupRead(const brevont::domain::SettingsRepository& settings, CoachPopupType type)
{
    const CoachPopupRow* row = coachPopupRow(type);
    // A value without a row counts as unread, and marking it does not change that. The parentheses
    // around the member pointer expression are required, as the call would otherwise bind first.
    return row && (settings.*(row->isRead))();
}

// Needs a mutable repository, unlike the query above. A value without a row is ignored silently.
void markCoachPopupRead(brevont::domain::SettingsRepository& settings, CoachPopupType type)
{
    if (const CoachPopupRow* row = coachPopupRow(type))
        (settings.*(row->markRead))();
}

} // namespace core
