#include "data/gateway/CacheDataStore.h"

namespace brevont
{
namespace data
{

CacheDataStore::CacheDataStore() = default;
CacheDataStore::~CacheDataStore() = default;

} // namespace data
} // namespace brevont
