/*
 * Checks the binary icon format from both ends and then the icons built from it. Bytes assembles
 * files by hand, so the writer is compared with known bytes and the reader is fed both well-formed
 * and broken input. Broken files must end in an IconFormatError with a set message. Later tests
 * load the icons from the application's resources, check which picture a button state selects and
 * when that picture is parsed, and cover the colour replacement in the SVG text.
 */
#include "diduda/base/IconFileFormat.h"
#include "diduda/base/MultiStateIcon.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>

using namespace diduda::base;

namespace {

// Big-endian pieces written by hand, independent of QDataStream.
struct Bytes
{
    QByteArray data;
    // Each append returns the object itself, so a file can be written as one chain in field order.
    Bytes& u32(quint32 v)
    {
        char b[4];
        qToBigEndian(v, b);
        data.append(b, 4);
        return *this;
    }
    Bytes& u16(quint16 v)
    {
        char b[2];
        qToBigEndian(v, b);
        data.append(b, 2);
        return *this;
    }
    Bytes& u8(quint8 v)
    {
        data.append(static_cast<char>(v));
        return *this;
    }
    Bytes& f64(double v)
    {
        quint64 bits = 0;
        // Copies the bit pattern of the double unchanged; only the byte order is converted
        // afterwards.
        std::memcpy(&bits, &v, 8);
        char b[8];
        qToBigEndian(bits, b);
        data.append(b, 8);
        return *this;
    }
    // A block is a 32-bit byte count followed by the raw bytes. Body and records both use this
    // form.
    Bytes& bytes(const QByteArray& b)
    {
        u32(static_cast<quint32>(b.size()));
        data.append(b);
        return *this;
    }
    Bytes& utf16(const QString& s)
    {
        // The length counts bytes, not characters, hence two for each UTF-16 unit.
        u32(static_cast<quint32>(s.size() * 2));
        for (const QChar c : s)
            u16(c.unicode());
        return *this;
    }
};

// Holds a single #000000, the colour text that recolorSvgSource replaces.
const QString kSquareSvg = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"2\"><rect width=\"2\" height=\"2\" "
    "fill=\"#000000\"/></svg>");

// Only the leading version field depends on the argument, so version 2 gives a file that is
// otherwise well formed.
QByteArray handMadeSquareIcon(quint32 version = 1)
{
    // Four records (one variant), each: offset (0, 0), source 0, one colour #1895D2.
    Bytes record;
    // Two doubles, the source index and the colour count take 24 bytes. The colour takes 11: a
    // model byte, then alpha, red, green, blue and padding at 16 bits each. An 8-bit channel is
    // widened by repeating it, so 0x18 becomes 0x1818.
    record.f64(0).f64(0).u32(0).u32(1).u8(1).u16(0xffff).u16(0x1818).u16(0x9595).u16(0xd2d2).u16(0);
    Bytes body;
    // Width, height and variant count, followed by four records for the one variant.
    body.u32(2).u32(2).u32(1);
    for (int i = 0; i < 4; ++i)
        body.bytes(record.data);
    Bytes file;
    file.u32(version).bytes(body.data).u32(1).utf16(kSquareSvg);
    return file.data;
}

// The same icon as handMadeSquareIcon, as a structure; the two must be changed together or the
// golden comparison fails.
IconFileData squareIconData()
{
    IconFileData icon;
    icon.size = QSize(2, 2);
    icon.variantCount = 1;
    for (int i = 0; i < 4; ++i)
        icon.records.append({ QPointF(0, 0), 0, { QColor("#1895D2") } });
    icon.sources << kSquareSvg;
    return icon;
}

TEST(IconFile, WriterProducesTheGoldenBytes)
{
    // The hand-made bytes are checked piece by piece first, so a slip in the helpers is not blamed
    // on the writer.
    const QByteArray golden = handMadeSquareIcon();
    // Skips the 4-byte version. The body is 12 bytes of header plus four records of 4 + 35 bytes:
    // 12 + 156 = 168, or 0xa8.
    EXPECT_EQ(golden.mid(4, 4).toHex(), "000000a8"); // a 168-byte body
    EXPECT_EQ(golden.mid(8, 16).toHex(),
        "000000020000000200000001"
        "00000023");
    // Offset 24 is the version (4), the body length (4), the body header (12) and the first
    // record's length (4).
    const QByteArray record = golden.mid(24, 35);
    EXPECT_EQ(record.toHex(),
        "00000000000000000000000000000000"
        "00000000"
        "00000001"
        "01ffff18189595d2d20000");
    EXPECT_EQ(writeIconFile(squareIconData()), golden);
}

TEST(IconFile, ReaderRoundTripsWhatTheWriterWrites)
{
    IconFileData icon;
    icon.size = QSize(46, 34);
    icon.variantCount = 2;
    // The accented and the Chinese character would be lost if the text were stored in a
    // single-byte encoding.
    icon.sources << kSquareSvg << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"/> \u00e9\u4e2d");
    // Two variants need eight records. Every record differs: for i = 3 the offset is (4.5, -3),
    // the source 1 and the first colour (3, 6, 9). The second colour checks that alpha survives.
    for (int i = 0; i < 8; ++i)
        icon.records.append(
            { QPointF(i * 1.5, -i), i % 2, { QColor(i, 2 * i, 3 * i), QColor(1, 2, 3, 128) } });
    const IconFileData back = readIconFile(writeIconFile(icon));
    EXPECT_EQ(back.size, icon.size);
    EXPECT_EQ(back.variantCount, 2);
    EXPECT_EQ(back.sources, icon.sources);
    ASSERT_EQ(back.records.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(back.records[i].offset, icon.records[i].offset);
        EXPECT_EQ(back.records[i].sourceIndex, icon.records[i].sourceIndex);
        EXPECT_EQ(back.records[i].colors, icon.records[i].colors);
    }
    // Reads bytes the writer had no part in, so a mistake shared by reader and writer cannot hide.
    EXPECT_EQ(readIconFile(handMadeSquareIcon()).records.at(3).colors.at(0), QColor("#1895D2"));
}

struct MalformedCase
{
    const char* name;
    QByteArray bytes;
    // Compared character for character, so the table must repeat the parser's text exactly.
    const char* message;
};

QByteArray withBody(const QByteArray& body, quint32 sourceCount = 1, const QString& svg = kSquareSvg)
{
    Bytes file;
    file.u32(1).bytes(body).u32(sourceCount);
    // The count is written as given but at most four sources follow, which keeps a file with a
    // huge declared count small.
    for (quint32 i = 0; i < sourceCount && i < 4; ++i)
        file.utf16(svg);
    return file.data;
}

// Makes records that declare colourCount colours without writing any, so a count above zero
// promises bytes that are not there.
QByteArray bodyWithRecords(quint32 variants, quint32 sourceIndex, quint32 colourCount = 0)
{
    Bytes record;
    record.f64(1).f64(2).u32(sourceIndex).u32(colourCount);
    Bytes body;
    body.u32(20).u32(20).u32(variants);
    // Stops at 400 records, so 101 variants produce 400 and not 404. The Variants101 row still
    // expects the state count message.
    for (quint32 i = 0; i < variants * 4 && i < 400; ++i)
        body.bytes(record.data);
    return body.data;
}

class MalformedIcons : public ::testing::TestWithParam<MalformedCase>
{
};

TEST_P(MalformedIcons, FailWithTheFormatsMessage)
{
    try {
        parseMultiStateIcon(GetParam().bytes);
        // Reached only if the parse succeeds, which is a failure for each row here.
        FAIL() << "parsed";
    } catch (const IconFormatError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Rows are built so that one thing is wrong at a time. OddSourceLength declares 3 bytes and
// supplies exactly 3, leaving only the odd length to object to, while SourceLongerThanTheFile uses
// an even length that the file cannot fill. 0xffffffff stands for -1 once read as a signed number.
// IndexEqualsSourceCount has one source, so 0 is the only index in range.
INSTANTIATE_TEST_SUITE_P(Table, MalformedIcons,
    ::testing::Values(MalformedCase { "Empty", QByteArray(), "Usupported icon version." },
        MalformedCase { "VersionTwo", handMadeSquareIcon(2), "Usupported icon version." },
        MalformedCase { "EmptyBody", withBody(QByteArray()), "Invalid icon header." },
        MalformedCase { "NoSources", withBody(bodyWithRecords(1, 0), 0), "Invalid icon header." },
        MalformedCase {
            "BodyLongerThanTheFile", Bytes().u32(1).u32(0xfffffff0u).u32(7).data, "Invalid icon header." },
        MalformedCase { "HugeSourceCount", Bytes().u32(1).bytes(bodyWithRecords(1, 0)).u32(0x7fffffffu).data,
            "Invalid icon header." },
        MalformedCase { "SourceLongerThanTheFile",
            Bytes().u32(1).bytes(bodyWithRecords(1, 0)).u32(1).u32(0x7ffffff0u).u16(0x41).data,
            "Invalid icon header." },
        MalformedCase { "OddSourceLength",
            Bytes().u32(1).bytes(bodyWithRecords(1, 0)).u32(1).u32(3).u8(0).u16(0x41).data,
            "Invalid icon header." },
        MalformedCase { "NoVariants", withBody(bodyWithRecords(0, 0)), "Invalid state count." },
        MalformedCase { "Variants101", withBody(bodyWithRecords(101, 0)), "Invalid state count." },
        MalformedCase { "NegativeVariants", withBody(Bytes().u32(1).u32(1).u32(0xffffffffu).data),
            "Invalid state count." },
        MalformedCase { "IndexEqualsSourceCount", withBody(bodyWithRecords(1, 1)), "Invalid source index." },
        MalformedCase { "NegativeIndex", withBody(bodyWithRecords(1, 0xffffffffu)), "Invalid source index." },
        MalformedCase {
            "NotSvg", withBody(bodyWithRecords(1, 0), 1, "not an svg"), "Could not parse svg source." }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IconFile, HugeColourCountReadsOnlyTheColoursPresent)
{
    // Each record has its own length, so reading colours has to end with the record's bytes,
    // whatever count it declares, and not run on into the next record.
    const QByteArray bytes = withBody(bodyWithRecords(1, 0, 0xfffffff0u));
    const IconFileData icon = readIconFile(bytes);
    EXPECT_TRUE(icon.records.at(0).colors.isEmpty());
}

TEST(IconFile, UnknownColourModelReadsAsAnInvalidColour)
{
    // Model 10 is no colour model; model 2 is HSV (hue in hundredths of a degree).
    Bytes record;
    record.f64(0).f64(0).u32(0).u32(2);
    // An unknown model still takes up its full 11 bytes; otherwise the colour after it would be
    // read from the wrong place.
    record.u8(10).u16(0xffff).u16(1).u16(2).u16(3).u16(0);
    // Hue 12000 is 120 degrees, which at full saturation and value is pure green.
    record.u8(2).u16(0xffff).u16(12000).u16(0xffff).u16(0xffff).u16(0);
    Bytes body;
    body.u32(2).u32(2).u32(1);
    for (int i = 0; i < 4; ++i)
        body.bytes(record.data);
    const IconFileData icon = readIconFile(withBody(body.data));
    ASSERT_EQ(icon.records.at(0).colors.size(), 2);
    EXPECT_FALSE(icon.records.at(0).colors.at(0).isValid());
    EXPECT_EQ(icon.records.at(0).colors.at(1).toRgb(), QColor(0, 255, 0));
}

TEST(IconFile, EveryCompiledInIconParses)
{
    int icons = 0;
    QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Plain SVG files share the folder; whatever else lies there is expected to be an icon
        // file.
        if (path.endsWith(QLatin1String(".svg")))
            continue;
        // Caught inside the loop, so a bad icon is reported by its path and the rest are still
        // checked.
        try {
            const std::shared_ptr<MultiStateIcon> icon = loadMultiStateIcon(path);
            EXPECT_FALSE(icon->size.isEmpty()) << path.toStdString();
            EXPECT_EQ(icon->pictures.size() % 4, 0u) << path.toStdString();
            // Asks for a renderer for each picture, which also covers the states that parsing the
            // icon leaves unparsed.
            for (const auto& picture : icon->pictures)
                EXPECT_TRUE(statePictureRenderer(*icon, *picture)->isValid()) << path.toStdString();
        } catch (const IconFormatError& error) {
            ADD_FAILURE() << path.toStdString() << ": " << error.what();
        }
        ++icons;
    }
    // Without a lower bound the test would pass on an empty resource folder, having checked
    // nothing.
    EXPECT_GE(icons, 12);
}

TEST(MultiStateIcon, CheckmarkPicturesByState)
{
    using diduda::ButtonState;
    using diduda::base::VisualState;
    const std::shared_ptr<MultiStateIcon> icon = loadMultiStateIcon(QStringLiteral(":/assets/checkmark"));
    EXPECT_EQ(icon->size, QSize(20, 20));
    ASSERT_EQ(icon->pictures.size(), 8u);
    EXPECT_EQ(icon->path, QStringLiteral(":/assets/checkmark"));
    // Four pictures per mode with Hover second: 1 * 4 + 1 = 5.
    EXPECT_EQ(statePictureIndex(*icon, ButtonState(1, VisualState::Hover)), 5);
    // A mode beyond the two variants falls back to the first one, not to the last.
    EXPECT_EQ(statePictureIndex(*icon, ButtonState(5, VisualState::Normal)), 0);
    EXPECT_EQ(statePictureIndex(*icon, ButtonState(-1, VisualState::Pressed)),
        statePictureIndex(*icon, ButtonState(1, VisualState::Pressed)));
    // The smallest int has no positive counterpart, so taking its absolute value would overflow;
    // the first picture is expected.
    EXPECT_EQ(statePictureIndex(*icon, ButtonState(std::numeric_limits<int>::min(), VisualState::Normal)), 0);
    // Parsed once per process.
    EXPECT_EQ(loadMultiStateIcon(QStringLiteral(":/assets/checkmark")), icon);
}

// Most states (hovered, pressed, disabled looks) are never drawn: only the usual look stays parsed
// from the icon's parse, the others are parsed at their first drawing.
TEST(MultiStateIcon, AStatesPictureIsParsedWhenFirstDrawn)
{
    QFile file(QStringLiteral(":/assets/checkmark"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Parsed directly because loadMultiStateIcon returns a shared icon, whose pictures another
    // test may already have had parsed.
    const std::shared_ptr<MultiStateIcon> icon = parseMultiStateIcon(file.readAll());
    ASSERT_EQ(icon->pictures.size(), 8u);
    EXPECT_NE(icon->pictures[0]->renderer, nullptr);
    for (size_t i = 1; i < icon->pictures.size(); ++i)
        EXPECT_EQ(icon->pictures[i]->renderer, nullptr) << i;

    QImage drawn(20, 20, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    paintStatePicture(*icon, &painter, drawn.rect(), diduda::ButtonState(1, diduda::base::VisualState::Hover));
    painter.end();
    ASSERT_NE(icon->pictures[5]->renderer, nullptr);
    EXPECT_TRUE(icon->pictures[5]->renderer->isValid());
    // The hover picture of the other variant stays unparsed: drawing one state must not parse its
    // neighbours.
    EXPECT_EQ(icon->pictures[1]->renderer, nullptr);
    // Counts pixels that are not fully transparent, to show that the picture was really painted
    // and not only parsed.
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            inked += qAlpha(drawn.pixel(x, y)) > 0 ? 1 : 0;
    }
    EXPECT_GT(inked, 10);
}

TEST(MultiStateIcon, MissingFileFailsAndIsNotCached)
{
    EXPECT_THROW(loadMultiStateIcon(QStringLiteral(":/assets/no_such_icon")), IconFormatError);
    // Asked for again because a stored failure could come back as an icon instead of throwing.
    EXPECT_THROW(loadMultiStateIcon(QStringLiteral(":/assets/no_such_icon")), IconFormatError);
}

// Each #000000 takes the next colour in the list. With three matches and two colours the third
// stays black, and other colours such as #ABCDEF are left alone. Green's alpha of 128 does not
// appear in the output.
TEST(MultiStateIcon, RecolouringReplacesInOrderAndDropsAlpha)
{
    const QString source = QStringLiteral("a #000000 b #000000 c #000000 white #ABCDEF");
    EXPECT_EQ(recolorSvgSource(source, { QColor(255, 0, 0), QColor(0, 255, 0, 128) }),
        QStringLiteral("a #ff0000 b #00ff00 c #000000 white #ABCDEF"));
    // Shorter colour texts are not matched, so the red goes unused.
    EXPECT_EQ(recolorSvgSource(QStringLiteral("#000 and #12345"), { QColor(Qt::red) }),
        QStringLiteral("#000 and #12345"));
    // Matching does not look at what follows: the first seven characters are replaced and the
    // trailing 1 remains. The replacement is not scanned again, so red goes unused.
    EXPECT_EQ(recolorSvgSource(QStringLiteral("#0000001"), { QColor(Qt::blue), QColor(Qt::red) }),
        QStringLiteral("#0000ff1"));
}

} // namespace
