#pragma once

#include "TestSigningKey.h"

namespace autoupdatetest {

// RSA keys are slow to make; each is made once per run.
const TestSigningKey& releaseKey();
const TestSigningKey& otherKey();

} // namespace autoupdatetest
