/*
 * Holds the gift store interface's defaulted destructor, kept out of the header.
 */
#include "domain/gifts/GiftStoreRepository.h"

namespace brevont::domain {

GiftStoreRepository::~GiftStoreRepository() = default;

} // namespace brevont::domain
