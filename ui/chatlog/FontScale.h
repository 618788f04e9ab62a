#pragma once

#include <QMetaType>
#include <QVariant>

namespace ui::chatlog {

// The seven text size levels of the chat log, one per chat font size (12, 14, 15, 16, 18, 20, 24 px).
enum class FontScale : qint32 {
    Level0 = 0,
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
    Level5 = 5,
    Level6 = 6,
};

// Wherever nothing told a row or the model otherwise.
constexpr FontScale defaultFontScale = FontScale::Level2;

// Registers the type on first use and returns its id.
int fontScaleMetaTypeId();
// The stored value when the variant holds a FontScale, else its conversion; 0 when that fails.
FontScale fontScaleFromVariant(const QVariant& value);
QVariant fontScaleToVariant(FontScale scale);

} // namespace ui::chatlog

Q_DECLARE_METATYPE(ui::chatlog::FontScale)
