/*
 * Holds what the update checks work from: the current version and an owned OpenSSL key, freed
 * together with it.
 */
#pragma once

#include "core/autoupdate/VersionNumber.h"

#include <openssl/evp.h>

#include <memory>

namespace core::autoupdate {

struct PkeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

class UpdateVerifierPrivate
{
public:
    VersionNumber current;
    PkeyPtr key;
};

} // namespace core::autoupdate
