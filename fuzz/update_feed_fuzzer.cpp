// Feeds arbitrary bytes, as the update feed's document, to the update verifier. Nobody here holds
// the private key, so only the document's shape and the signature check are reached: no input
// may come out as an offer.

#include "core/autoupdate/BuiltInUpdateKey.h"
#include "core/autoupdate/UpdateVerifier.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using core::autoupdate::UpdateVerifier;
    static const UpdateVerifier verifier(
        core::autoupdate::VersionNumber(1, 0, 0, 0), core::autoupdate::builtInUpdatePublicKey());
    if (!verifier.hasValidKey())
        std::abort();
    const QByteArray json(reinterpret_cast<const char*>(data), int(size));
    QString error;
    if (verifier.parseFeed(json, &error) || error.isEmpty())
        std::abort();
    return 0;
}
