/*
 * Converts between FontScale and QVariant, registering the type with Qt once.
 */
#include "ui/chatlog/FontScale.h"

namespace ui::chatlog {

int fontScaleMetaTypeId()
{
    static const int id = qRegisterMetaType<FontScale>("ui::chatlog::FontScale");
    return id;
}

FontScale fontScaleFromVariant(const QVariant& value)
{
    const int id = fontScaleMetaTypeId();
    if (value.userType() == id)
        return value.value<FontScale>();
    // Other types go through toInt: the string "3" gives Level3, while "abc" fails and gives
    // Level0.
    bool ok = false;
    const int level = value.toInt(&ok);
    return ok ? static_cast<FontScale>(level) : FontScale::Level0;
}

QVariant fontScaleToVariant(FontScale scale)
{
    fontScaleMetaTypeId();
    return QVariant::fromValue(scale);
}

} // namespace ui::chatlog
