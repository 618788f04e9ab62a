/*
 * Registers the two link-opening enums with Qt's meta-type system once, through a static local
 * that later calls skip.
 */
#include "core/globals/LinkOpening.h"

namespace core::globals {

void registerLinkOpeningTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<Sson>("core::globals::Sson");
        qRegisterMetaType<Browser>("core::globals::Browser");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace core::globals
