#pragma once

namespace brevont
{
namespace data
{

// Keeps the small records the server asks the client to cache between sessions.
class CacheDataStore
{
public:
    CacheDataStore();
    ~CacheDataStore();
};

} // namespace data
} // namespace brevont
