/*
 * Runs the Roboto font factories and the translucent colour functions through tables of expected
 * values. The font cases use DisplayFixture because it registers the font files, which lets them
 * check the family Qt really finds and not just the one requested. The colour cases need no
 * display setup and use a plain parameterised test.
 */
#include "DisplayFixture.h"

#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "tests/support/TestNames.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <functional>

using testdisplay::DisplayFixture;

namespace {

struct FontCase
{
    const char* name;
    // Holds a factory that takes the size; the pixels flag below says in which unit that factory
    // sets it.
    std::function<QFont(int)> make;
    bool pixels;
    QString family;
    QString styleName;
};

void PrintTo(const FontCase& c, std::ostream* os)
{
    *os << c.name;
}

class RobotoFonts : public DisplayFixture, public ::testing::WithParamInterface<FontCase>
{
};

// QFont::family only repeats what was asked for, whereas QFontInfo reports the font that was
// matched. The last check therefore fails if the files are not registered, even when the factory
// itself is right.
TEST_P(RobotoFonts, SetFamilyStyleAndSizeOnTheDefaultFont)
{
    const FontCase c = GetParam();
    const QFont font = c.make(13);
    EXPECT_EQ(font.family(), c.family);
    EXPECT_EQ(font.styleName(), c.styleName);
    // A QFont keeps its size in one unit and reports -1 for the other, so only the unit that the
    // factory sets can be compared.
    if (c.pixels) {
        EXPECT_EQ(font.pixelSize(), 13);
    } else {
        EXPECT_EQ(font.pointSize(), 13);
    }
    // Whatever the factory does not set has to match a default-constructed font.
    EXPECT_EQ(font.underline(), QFont().underline());
    EXPECT_EQ(font.stretch(), QFont().stretch());
    // The registered Roboto files provide the family.
    EXPECT_EQ(QFontInfo(font).family(), c.family);
}

// Normal and Bold share the family "Roboto" and differ by style name, while Medium and Light each
// have a family of their own.
INSTANTIATE_TEST_SUITE_P(Factory, RobotoFonts,
    ::testing::Values(FontCase { "NormalPt", robotoNormalFontPt, false, "Roboto", "Normal" },
        FontCase { "NormalPx", robotoNormalFontPx, true, "Roboto", "Normal" },
        FontCase { "MediumPt", robotoMediumFontPt, false, "Roboto Medium", "Medium" },
        FontCase { "MediumPx", robotoMediumFontPx, true, "Roboto Medium", "Medium" },
        FontCase { "LightPt", robotoLightFontPt, false, "Roboto Light", "Light" },
        FontCase { "LightPx", robotoLightFontPx, true, "Roboto Light", "Light" },
        FontCase { "BoldPt", robotoBoldFontPt, false, "Roboto", "Bold" },
        FontCase { "BoldPx", robotoBoldFontPx, true, "Roboto", "Bold" }),
    [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

TEST(RobotoFontBases, SetOnlyFamilyAndStyle)
{
    const QFont font = robotoMediumFont();
    EXPECT_EQ(font.family(), "Roboto Medium");
    EXPECT_EQ(font.styleName(), "Medium");
    // The base functions take no size, so the default one must remain. Only requested attributes
    // are compared here, which is why this test needs no registered files.
    EXPECT_EQ(font.pointSizeF(), QFont().pointSizeF());
    EXPECT_EQ(robotoNormalFont().styleName(), "Normal");
    EXPECT_EQ(robotoLightFont().family(), "Roboto Light");
    EXPECT_EQ(robotoBoldFont().styleName(), "Bold");
}

struct TranslucentCase
{
    QColor (*make)();
    // Used for red, green and blue alike: 0 makes black and 255 white.
    int gray;
    int alpha;
};

class TranslucentColor : public ::testing::TestWithParam<TranslucentCase>
{
};

// A colour function is tested only if it has a row here. Alpha runs from 0 to 255 and is no
// percentage, so 127 is about half opaque.
std::vector<TranslucentCase> translucentCases()
{
    return { { blackAlpha18, 0, 18 }, { blackAlpha26, 0, 26 }, { blackAlpha39, 0, 39 },
        { blackAlpha51, 0, 51 }, { blackAlpha64, 0, 64 }, { blackAlpha76, 0, 76 }, { blackAlpha102, 0, 102 },
        { blackAlpha127, 0, 127 }, { blackAlpha140, 0, 140 }, { blackAlpha153, 0, 153 },
        { blackAlpha166, 0, 166 }, { blackAlpha180, 0, 180 }, { blackAlpha192, 0, 192 },
        { blackAlpha204, 0, 204 }, { blackAlpha230, 0, 230 }, { whiteAlpha165, 255, 165 },
        { whiteAlpha178, 255, 178 }, { whiteAlpha230, 255, 230 } };
}

TEST_P(TranslucentColor, CarriesTheAlphaOfItsName)
{
    const TranslucentCase& c = GetParam();
    EXPECT_EQ(c.make(), QColor(c.gray, c.gray, c.gray, c.alpha));
}

INSTANTIATE_TEST_SUITE_P(Colors, TranslucentColor, ::testing::ValuesIn(translucentCases()),
    [](const ::testing::TestParamInfo<TranslucentCase>& info) {
        // The colour word keeps the names unique, as GoogleTest demands: alpha 230 occurs for both
        // black and white.
        return std::string(info.param.gray ? "White" : "Black") + "Alpha"
            + testsupport::numberName(info.param.alpha);
    });

} // namespace
