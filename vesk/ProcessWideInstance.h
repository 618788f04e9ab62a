#pragma once

#include <atomic>

namespace brevont::vesk {

// The process-wide pointer to one object (an engine wrapper or its private part): null before
// creation and after destruction. Engine callbacks are plain functions without context and find
// their wrapper through it from any thread.
template <typename T> class ProcessWideInstance
{
public:
    T* get() const { return instance_.load(std::memory_order_acquire); }

    void set(T* object) { instance_.store(object, std::memory_order_release); }

    // Deletes the object, if any; from then on callbacks find none.
    void destroy() { delete instance_.exchange(nullptr, std::memory_order_acq_rel); }

    // For the object's destructor: clears the pointer if it still names that object.
    void forget(T* object) { instance_.compare_exchange_strong(object, nullptr, std::memory_order_acq_rel); }

private:
    std::atomic<T*> instance_ { nullptr };
};

} // namespace brevont::vesk
