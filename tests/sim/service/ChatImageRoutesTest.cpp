// The chat pictures of the simulated service: a preview unlike the size the message names, a
// missing preview, a header claiming a huge picture, and a full picture stored rotated.

#include "tests/support/sim/SimFixture.h"

#include <httplib.h>

#include <QBuffer>
#include <QImageReader>

namespace sim::testing {
namespace {

class ChatImageRoutesTest : public SimFixture
{
protected:
    // The result owns its response, so it stays valid after the local client is gone.
    httplib::Result getPicture(const std::string& target)
    {
        httplib::Client client("127.0.0.1", sim().httpPort());
        return client.Get(target.c_str());
    }

    static QSize pictureSize(const std::string& body, bool applyOrientation)
    {
        // QBuffer works on this array through the pointer, so the array has to outlive the buffer
        // and the reader.
        QByteArray bytes = QByteArray::fromStdString(body);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(applyOrientation);
        // size() takes the stored size from the header without decoding and leaves the rotation
        // out; the turned size needs the decoded picture. The huge picture is therefore asked for
        // its stored size.
        return applyOrientation ? reader.read().size() : reader.size();
    }
};

TEST_F(ChatImageRoutesTest, PreviewsAndFullPictures)
{
    auto preview = getPicture("/cdn/U1/-/preview/");
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->status, 200);
    EXPECT_EQ(pictureSize(preview->body, false), QSize(320, 120));

    auto missing = getPicture("/cdn/U404/-/preview/");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);

    auto big = getPicture("/cdn/UBIG/");
    ASSERT_TRUE(big);
    EXPECT_EQ(pictureSize(big->body, false), QSize(60000, 60000));
    // So few bytes cannot hold that many pixels: the size is a claim of the header.
    EXPECT_LT(big->body.size(), 200u);

    auto full = getPicture("/cdn/U1/");
    ASSERT_TRUE(full);
    EXPECT_EQ(pictureSize(full->body, false), QSize(40, 60));
    // The same bytes give 40x60 as stored and 60x40 once the quarter turn is applied.
    EXPECT_EQ(pictureSize(full->body, true), QSize(60, 40));
}

TEST_F(ChatImageRoutesTest, APictureNoMessageNamesIsServedAndRecorded)
{
    for (const char* target : { "/cdn/UNKNOWN/-/preview/", "/cdn/UNKNOWN/" }) {
        SCOPED_TRACE(target);
        auto answer = getPicture(target);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        // Taking the violations empties the list, so each address is held to exactly one of its
        // own.
        const QVector<Violation> violations = takeViolations();
        ASSERT_EQ(violations.size(), 1);
        EXPECT_EQ(violations.at(0).kind, ViolationKind::BadHttpRequest);
    }
}

} // namespace
} // namespace sim::testing
