/*
 * Keeps the single locator behind an unsynchronised file-local pointer; init() must precede
 * publish().
 */
#include "core/Core.h"

#include <stdexcept>

namespace core {
namespace {
Core* theCore = nullptr;
} // namespace

void Core::init()
{
    if (theCore)
        throw std::runtime_error("core::Core is already initialized");
    theCore = new Core;
}

Core* Core::instance()
{
    return theCore;
}

void Core::destroy()
{
    delete theCore;
    // Cleared after the delete, so instance() stays non-null while held references are released;
    // init() can then succeed again.
    theCore = nullptr;
}

void Core::publish(Services services)
{
    if (published_)
        throw std::runtime_error("core::Core is already filled");
    services_ = std::move(services);
    published_ = true;
}

} // namespace core
