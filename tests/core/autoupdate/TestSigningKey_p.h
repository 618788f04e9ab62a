/*
 * Owns one EVP_PKEY and frees it on destruction; copying is deleted so that no key is freed twice.
 */
#pragma once

#include <openssl/evp.h>

namespace autoupdatetest {

class TestSigningKeyPrivate
{
public:
    TestSigningKeyPrivate() = default;
    ~TestSigningKeyPrivate() { EVP_PKEY_free(key); }
    TestSigningKeyPrivate(const TestSigningKeyPrivate&) = delete;
    TestSigningKeyPrivate& operator=(const TestSigningKeyPrivate&) = delete;

    EVP_PKEY* key = nullptr;
};

} // namespace autoupdatetest
