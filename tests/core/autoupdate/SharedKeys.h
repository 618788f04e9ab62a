#pragma once

#include "TestSigningKey.h"

#include <QByteArray>
#include <QString>

namespace autoupdatetest {

// RSA keys are slow to make; each is made once per run.
const TestSigningKey& releaseKey();
const TestSigningKey& otherKey();

// SHA-256 of bytes as lower-case hexadecimal, the form a feed carries.
QString hexSha256(const QByteArray& bytes);

} // namespace autoupdatetest
