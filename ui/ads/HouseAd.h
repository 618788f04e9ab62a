#pragma once

#include <QUrl>

namespace ui::ads {

// The built-in advertisement page of an advertising slot kind (1 the 728 × 90 banner, 2 the 160 × 600
// slot, 3 the 300 × 600 slot); "about:blank" for any other kind.
QUrl houseAdUrl(int kind);

} // namespace ui::ads
