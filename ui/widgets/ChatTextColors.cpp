#include "ui/widgets/ChatTextColors.h"

namespace ui {

const std::map<QString, QString>& textColorNames()
{
    static const std::map<QString, QString> names = {
        { QStringLiteral("#190BB5"), QStringLiteral("Royal Blue") },
        { QStringLiteral("#4A3DD9"), QStringLiteral("Deep Purple") },
        { QStringLiteral("#008080"), QStringLiteral("Teal") },
        { QStringLiteral("#2FA3DE"), QStringLiteral("Sky Blue") },
        { QStringLiteral("#215034"), QStringLiteral("Forest Green") },
        { QStringLiteral("#089B8D"), QStringLiteral("Turquoise") },
        { QStringLiteral("#00BF6D"), QStringLiteral("Emerald Green") },
        { QStringLiteral("#6BDA3A"), QStringLiteral("Lime Green") },
        { QStringLiteral("#89CE00"), QStringLiteral("Bright Green") },
        { QStringLiteral("#CA374C"), QStringLiteral("Crimson Red") },
        { QStringLiteral("#A63C76"), QStringLiteral("Berry Pink") },
        { QStringLiteral("#CC5500"), QStringLiteral("Burnt Orange") },
        { QStringLiteral("#FF6F61"), QStringLiteral("Coral") },
        { QStringLiteral("#FFC107"), QStringLiteral("Golden Yellow") },
        { QStringLiteral("#2A2B59"), QStringLiteral("Navy Blue") },
        { QStringLiteral("#4C395E"), QStringLiteral("Dark Plum") },
        { QStringLiteral("#7F5472"), QStringLiteral("Mauve") },
        { QStringLiteral("#A37E85"), QStringLiteral("Taupe") },
        { QStringLiteral("#BA988E"), QStringLiteral("Beige") },
    };
    return names;
}

QString textColorDisplayName(const std::optional<QColor>& color)
{
    if (!color)
        return QStringLiteral("Black (Default)");
    const auto& names = textColorNames();
    const auto it = names.find(color->name(QColor::HexRgb).toUpper());
    return it == names.end() ? QStringLiteral("Unknown color") : it->second;
}

} // namespace ui
