#include "SharedKeys.h"

namespace autoupdatetest {

const TestSigningKey& releaseKey()
{
    static const TestSigningKey key = TestSigningKey::generate(2048);
    return key;
}

const TestSigningKey& otherKey()
{
    static const TestSigningKey key = TestSigningKey::generate(2048);
    return key;
}

} // namespace autoupdatetest
