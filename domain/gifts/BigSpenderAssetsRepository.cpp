/*
 * Gives the big-spender gateway and repository interfaces their defaulted destructors outside the
 * headers.
 */
#include "domain/gifts/BigSpenderAssetsGateway.h"
#include "domain/gifts/BigSpenderAssetsRepository.h"

namespace brevont::domain {

BigSpenderAssetsGateway::~BigSpenderAssetsGateway() = default;

BigSpenderAssetsRepository::~BigSpenderAssetsRepository() = default;

} // namespace brevont::domain
