#pragma once

#include <QLatin1String>

// The scheme of the program's own links and the command words they carry as host.
namespace brevont::domain::deeplinks {

constexpr QLatin1String kScheme("brevont");

constexpr QLatin1String kAllRooms("allrooms");
constexpr QLatin1String kCreatePrivateRoom("create_private_room");
constexpr QLatin1String kDiscover("discover");
constexpr QLatin1String kExit("exit");
constexpr QLatin1String kFollowing("following");
constexpr QLatin1String kGroup("group");
constexpr QLatin1String kHome("home");
constexpr QLatin1String kInvitation("invitation");
constexpr QLatin1String kJoinPrivate("join_private");
constexpr QLatin1String kLeaderboard("leaderboard");
constexpr QLatin1String kLogin("login");
constexpr QLatin1String kMyRooms("myrooms");
constexpr QLatin1String kOpenUserMiniProfile("open_user_mini_profile");
constexpr QLatin1String kProfile("profile");
constexpr QLatin1String kEditProfile("editprofile");
constexpr QLatin1String kOpenRoom("openroom");
constexpr QLatin1String kZulList("zullist");
constexpr QLatin1String kPropsDashboard("propsdashboard");
constexpr QLatin1String kPurchaseCredits("purchasecredits");
constexpr QLatin1String kRecents("recents");
constexpr QLatin1String kRegister("register");
constexpr QLatin1String kSelfGid("selfgid");
constexpr QLatin1String kSelfVgid("selfvgid");
constexpr QLatin1String kSettings("settings");
constexpr QLatin1String kSettingsPrivacy("settingsprivacy");
constexpr QLatin1String kShowCatSub("showcatsub");
constexpr QLatin1String kStickers("stickers");
constexpr QLatin1String kSub("sub");
constexpr QLatin1String kUid("uid");
constexpr QLatin1String kVgStore("vgstore");
constexpr QLatin1String kFacebookRedirect("facebook_redirect");
constexpr QLatin1String kAppleRedirect("apple_redirect");
constexpr QLatin1String kCtk("ctk");
constexpr QLatin1String kGoToMessage("gotomessage");

} // namespace brevont::domain::deeplinks
