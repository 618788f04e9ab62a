#pragma once

namespace brevont::domain {

// The status a sign-in starts with; stored as its number.
enum class UserDefaultOnlineStatus : int {
    LastUsed = 0,
    Online = 1,
    Away = 2,
    DoNotDisturb = 3,
    Invisible = 4,
};

// The page shown after signing in; stored as its number.
enum class StartPageType : int {
    Featured = 0,
    AllRooms = 1,
    MyRooms = 2,
    Home = 3,
};

} // namespace brevont::domain
