#pragma once

#include <openssl/evp.h>

namespace autoupdatetest {

class TestSigningKeyPrivate
{
public:
    ~TestSigningKeyPrivate() { EVP_PKEY_free(key); }

    EVP_PKEY* key = nullptr;
};

} // namespace autoupdatetest
