#pragma once

namespace brevont::domain {

// Which chat pictures are blurred until clicked; stored as its number.
enum class ChatlogImageBlurPolicy : int {
    All = 0,
    NonContacts = 1,
    None = 2,
};

} // namespace brevont::domain
