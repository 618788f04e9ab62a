#pragma once

#include <memory>

namespace testsupport {

// A shared pointer that does not own: for handing a fixture's member to an interface that takes
// shared ones. The fixture has to outlive every holder.
template <typename T> std::shared_ptr<T> borrowed(T* object)
{
    return std::shared_ptr<T>(std::shared_ptr<T>(), object);
}

} // namespace testsupport
