#pragma once

namespace brevont::domain {

// Size of a detached video window; stored as its number.
enum class DetachedVideoSize : int {
    Small = 0,
    Medium = 1,
    Large = 2,
    Huge = 3,
};

} // namespace brevont::domain
