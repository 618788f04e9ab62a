/*
 * Fixes the texts that make up the program's own links, as constants that each hold a pointer to a
 * literal and its length. Being inline, each constant is one object shared by the files that
 * include it.
 */
#pragma once

#include <QLatin1String>

// The scheme of the program's own links and the command words they carry as host.
// Not constexpr: QLatin1String measures its text with strlen, which clang will not fold.
namespace brevont::domain::deeplinks {

inline const QLatin1String kScheme("brevont");

inline const QLatin1String kAllRooms("allrooms");
inline const QLatin1String kCreatePrivateRoom("create_private_room");
inline const QLatin1String kDiscover("discover");
inline const QLatin1String kExit("exit");
inline const QLatin1String kFollowing("following");
inline const QLatin1String kGroup("group");
inline const QLatin1String kHome("home");
inline const QLatin1String kInvitation("invitation");
inline const QLatin1String kJoinPrivate("join_private");
inline const QLatin1String kLeaderboard("leaderboard");
inline const QLatin1String kLogin("login");
inline const QLatin1String kMyRooms("myrooms");
inline const QLatin1String kOpenUserMiniProfile("open_user_mini_profile");
inline const QLatin1String kProfile("profile");
inline const QLatin1String kEditProfile("editprofile");
// Underscores follow no single rule ("openroom" but "join_private"), so use the constant and do
// not derive a word from its name.
inline const QLatin1String kOpenRoom("openroom");
inline const QLatin1String kZulList("zullist");
inline const QLatin1String kPropsDashboard("propsdashboard");
inline const QLatin1String kPurchaseCredits("purchasecredits");
inline const QLatin1String kRecents("recents");
inline const QLatin1String kRegister("register");
inline const QLatin1String kSelfGid("selfgid");
inline const QLatin1String kSelfVgid("selfvgid");
inline const QLatin1String kSettings("settings");
// "settings" is a prefix of this word, so compare whole words, not beginnings.
inline const QLatin1String kSettingsPrivacy("settingsprivacy");
inline const QLatin1String kShowCatSub("showcatsub");
inline const QLatin1String kStickers("stickers");
inline const QLatin1String kSub("sub");
inline const QLatin1String kUid("uid");
inline const QLatin1String kVgStore("vgstore");
inline const QLatin1String kFacebookRedirect("facebook_redirect");
inline const QLatin1String kAppleRedirect("apple_redirect");
inline const QLatin1String kCtk("ctk");
inline const QLatin1String kGoToMessage("gotomessage");

} // namespace brevont::domain::deeplinks
