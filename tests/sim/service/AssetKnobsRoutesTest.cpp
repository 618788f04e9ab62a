// Files under /assets/ of the simulated service and the control word that makes them misbehave.

#include "tests/support/sim/SimFixture.h"

#include "sim/core/AssetKnobs.h"
#include "sim/core/CrownService.h"

#include <httplib.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace sim::testing {
namespace {

// Each test here talks to the service over plain HTTP on its local port, the way a client loads
// pictures, so what is checked is the served answer and not the knob's inner state.
class AssetKnobsRoutesTest : public SimFixture
{
protected:
    // {status, body} of one GET; status -1 when nothing answered.
    std::pair<int, std::string> fetchAsset(const std::string& target)
    {
        // A new client for each call, so no kept connection carries over from one row to the next.
        httplib::Client client("127.0.0.1", sim().httpPort());
        const auto result = client.Get(target.c_str());
        // The result is false when no response came, and must not be dereferenced then; -1 is no
        // HTTP status, so it cannot pass for an answer.
        if (!result)
            return { -1, std::string() };
        return { result->status, result->body };
    }
};

TEST(AssetKnobs, PathsBelowTheAssetsFolder)
{
    // The path comes back relative, without the leading slash.
    EXPECT_EQ(AssetKnobs::assetPath(QStringLiteral("/assets/bigspender/1_left.svg")), QStringLiteral("bigspender/1_left.svg"));
    // One and two slashes give the same path, so a way set for a file applies to both spellings of
    // its address.
    EXPECT_EQ(AssetKnobs::assetPath(QStringLiteral("/assets//bigspender/1_left.svg")), QStringLiteral("bigspender/1_left.svg"));
    // A path outside the folder gives an empty string, which marks it as no asset.
    EXPECT_TRUE(AssetKnobs::assetPath(QStringLiteral("/pictures/user/size240/a.png")).isEmpty());
}

// The rows run in order on one file, each way replacing the one before: the picture returns right
// after the 404 row.
TEST_F(AssetKnobsRoutesTest, EachWayAndItsEnd)
{
    // The manifest's paths begin with a slash, so joining one to a folder address that ends in a
    // slash gives this form.
    const std::string doubled = "/assets//bigspender/1_right.svg";
    ASSERT_EQ(fetchAsset(doubled).first, 200) << "a doubled slash is served";
    // Searching backwards from position 0 tests the beginning only: 0 for a body starting with the
    // tag, npos otherwise.
    EXPECT_EQ(fetchAsset(doubled).second.rfind("<svg", 0), 0u);
    const struct
    {
        const char* argument;
        int status;
        std::string body; // "*" for the picture itself
    } rows[] = {
        { "bigspender/1_right.svg corrupt", 200, "neither a picture nor an animation" },
        { "bigspender/1_right.svg empty", 200, "" },
        { "bigspender/1_right.svg missing", 404, "" },
        { "/bigspender/1_right.svg delay 0", 200, "*" },
        { "bigspender/1_right.svg normal", 200, "*" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.argument);
        // The word answers in text and marks a refusal by the prefix. The delay row also shows
        // that the file may be named with a leading slash.
        EXPECT_FALSE(sim().control(QStringLiteral("assets"), QString::fromLatin1(row.argument)).startsWith("error:"));
        const auto [status, body] = fetchAsset(doubled);
        EXPECT_EQ(status, row.status);
        if (row.body == "*") {
            EXPECT_EQ(body, CrownService::adornmentSvg(1, QStringLiteral("right")).toStdString());
        } else if (row.status == 200) {
            // The body is compared for answered files; the 404 row checks the status alone.
            EXPECT_EQ(body, row.body);
        }
    }
    // Another file is not touched; clear ends every way.
    sim().control(QStringLiteral("assets"), QStringLiteral("bigspender/1_left.svg missing"));
    EXPECT_EQ(fetchAsset("/assets/bigspender/2_right.svg").first, 200);
    EXPECT_EQ(fetchAsset("/assets/bigspender/1_left.svg").first, 404);
    sim().control(QStringLiteral("assets"), QStringLiteral("clear"));
    EXPECT_EQ(fetchAsset("/assets/bigspender/1_left.svg").first, 200);

    // Refused are an empty argument, a file without a way, a delay without a number, one below
    // zero or too long, an unknown way, and a word too many.
    for (const char* wrong : { "", "x", "x delay", "x delay -1", "x delay 60001", "x loud", "x empty now" })
        EXPECT_TRUE(sim().control(QStringLiteral("assets"), QString::fromLatin1(wrong)).startsWith("error:")) << wrong;
}

TEST(AdornmentsManifest, NamesPathsBelowTheAssetsDomain)
{
    const QJsonObject adornments
        = QJsonDocument::fromJson(CrownService::adornmentsManifest()).object().value("adornments").toObject();
    // QJsonObject sorts its keys as text, so "10" stands before "2".
    EXPECT_EQ(adornments.keys(), (QStringList { "1", "10", "2", "3", "default" }));
    EXPECT_EQ(adornments.value("1").toObject().value("kv_right_adornment_url").toString(),
        QStringLiteral("/bigspender/1_right.svg"));
    // What a tier lacks is left out of its object, not sent as an empty string.
    EXPECT_FALSE(adornments.value("2").toObject().contains("kv_left_adornment_url"));
    EXPECT_FALSE(adornments.value("3").toObject().contains("friendly_name"));
    for (const char* side : { "left", "right" }) {
        for (int tier : { 1, 10 }) {
            EXPECT_FALSE(CrownService::adornmentSvg(tier, QLatin1String(side)).isEmpty()) << tier << side;
        }
    }
}

} // namespace
} // namespace sim::testing
