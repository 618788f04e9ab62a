#pragma once

#include <QColor>
#include <QString>

#include <map>
#include <optional>

namespace ui {

// The colours a user may give his own chat text: "#RRGGBB" (upper case) to its English name,
// ordered by key.
const std::map<QString, QString>& textColorNames();
// "Black (Default)" without a colour, the table's name of the colour (alpha ignored), else
// "Unknown color".
QString textColorDisplayName(const std::optional<QColor>& color);

} // namespace ui
