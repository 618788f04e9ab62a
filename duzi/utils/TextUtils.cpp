#include "duzi/utils/TextUtils.h"

#include <QUuid>

#include <algorithm>

namespace duzi::utils {

char16_t* utf8ToWideAlloc(const std::string& text)
{
    const QString converted = QString::fromUtf8(text.c_str());
    const int units = converted.size() + 1;
    char16_t* buffer = new char16_t[units];
    std::copy_n(reinterpret_cast<const char16_t*>(converted.utf16()), units, buffer);
    return buffer;
}

QString newUuidText()
{
    return QUuid::createUuid().toString().remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

bool isUuidText(const QString& text)
{
    return !QUuid::fromString(text).isNull();
}

} // namespace duzi::utils
