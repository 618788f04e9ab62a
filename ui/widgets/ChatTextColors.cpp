/*
 * Names the chat text colours: a fixed table leads from hex code to English name, and the lookup
 * translates the name when it is asked for.
 */
#include "ui/widgets/ChatTextColors.h"

#include <QCoreApplication>

namespace ui {

// Built on the first call and shared afterwards. Iteration follows the sorted codes, not the order
// written here, so "#008080" comes first. Keys must be upper case with a leading "#", because the
// lookup compares them exactly. QT_TRANSLATE_NOOP only marks a name for the translators and leaves
// it in English.
const std::map<QString, QString>& textColorNames()
{
    static const std::map<QString, QString> names = {
        { QStringLiteral("#190BB5"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Royal Blue")) },
        { QStringLiteral("#4A3DD9"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Deep Purple")) },
        { QStringLiteral("#008080"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Teal")) },
        { QStringLiteral("#2FA3DE"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Sky Blue")) },
        { QStringLiteral("#215034"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Forest Green")) },
        { QStringLiteral("#089B8D"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Turquoise")) },
        { QStringLiteral("#00BF6D"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Emerald Green")) },
        { QStringLiteral("#6BDA3A"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Lime Green")) },
        { QStringLiteral("#89CE00"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Bright Green")) },
        { QStringLiteral("#CA374C"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Crimson Red")) },
        { QStringLiteral("#A63C76"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Berry Pink")) },
        { QStringLiteral("#CC5500"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Burnt Orange")) },
        { QStringLiteral("#FF6F61"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Coral")) },
        { QStringLiteral("#FFC107"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Golden Yellow")) },
        { QStringLiteral("#2A2B59"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Navy Blue")) },
        { QStringLiteral("#4C395E"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Dark Plum")) },
        { QStringLiteral("#7F5472"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Mauve")) },
        { QStringLiteral("#A37E85"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Taupe")) },
        { QStringLiteral("#BA988E"), QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Beige")) },
    };
    return names;
}

QString textColorDisplayName(const std::optional<QColor>& color)
{
    // No colour means the default. An explicit black is not in the table and gives "Unknown color"
    // instead.
    if (!color)
        return QCoreApplication::translate("Settings", "Black (Default)");
    const auto& names = textColorNames();
    // QColor writes lower-case digits and this format drops the alpha: QColor(255, 111, 97) gives
    // "#ff6f61", becomes "#FF6F61" and is found as Coral, whatever its opacity.
    const auto it = names.find(color->name(QColor::HexRgb).toUpper());
    // The table holds the English names; the user reads them in the UI language.
    return it == names.end() ? QCoreApplication::translate("Settings", "Unknown color")
                             : QCoreApplication::translate("Settings", it->second.toUtf8().constData());
}

} // namespace ui
