/*
 * Makes up the pictures, animations and catalogues that a client would fetch from web sites and
 * asset hosts, and serves them over HTTP. Nearly everything is computed on request from the id,
 * name or host in the path, so the same request gets the same bytes; only the gift video is read
 * from disk. installRoutes() ties each path to its generator, and the catalogues list paths that
 * those routes have to match. A few names and ids are reserved for failures, answered with 404 or
 * broken JSON. The handlers capture nothing and keep no state between requests.
 */
#include "sim/core/SiteAssetService.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QVector>

#include <httplib.h>

namespace sim {

namespace {

// Turns a key into a steady colour: the first MD5 byte picks the hue, while saturation and
// brightness are fixed. A byte of 128 gives 128 * 359 / 255 = 180. The cast to quint8 matters
// because char may be signed, and a negative hue is not valid.
QColor siteAssetColor(const QByteArray& key)
{
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Md5);
    return QColor::fromHsv(quint8(hash.at(0)) * 359 / 255, 170, 220);
}

} // namespace

// Ids are the string keys of both "animations" and "vgifts", so a gift's name and its video are
// joined by id.
QByteArray SiteAssetService::giftCatalogue()
{
    const struct
    {
        int id;
        const char* name;
    } gifts[] = { { 12, "Rose" }, { 13, "Cake" }, { 1701, "Teddy" }, { 1702, "Thank You" }, { 1663, "Hello" }, { 1664, "Hug" } };
    QJsonObject animations;
    QJsonObject vgifts;
    for (const auto& gift : gifts) {
        const QString id = QString::number(gift.id);
        animations.insert(id, QStringLiteral("gifts/anim/%1.webm").arg(id));
        QJsonObject storeIcons { { QStringLiteral("guid"), QStringLiteral("g%1").arg(id) } };
        // These sides must stay among those the icon route accepts, or the catalogue would list
        // icons that answer 404. arg() fills both %1 marks, so side 81 of gift 12 becomes "81x81"
        // with "gifts/12_81.png".
        for (const int side : { 81, 150, 220, 500 })
            storeIcons.insert(QStringLiteral("%1x%1").arg(side), QStringLiteral("gifts/%1_%2.png").arg(id).arg(side));
        // "kv_animation" holds the key into "animations", while the plain "animation" stays empty.
        vgifts.insert(id,
            QJsonObject { { QStringLiteral("name"), QLatin1String(gift.name) },
                { QStringLiteral("animation"), QString() }, { QStringLiteral("kv_animation"), id },
                { QStringLiteral("store_icons"), storeIcons } });
    }
    return QJsonDocument(
        QJsonObject { { QStringLiteral("animations"), animations }, { QStringLiteral("vgifts"), vgifts },
            { QStringLiteral("lottie_vgifts"), QJsonObject() } })
        .toJson(QJsonDocument::Compact);
}

QByteArray SiteAssetService::favicon(const QByteArray& host)
{
    // An icon file with two pictures, 16 and 32 pixels, as sites serve them: the client keeps the
    // larger one and scales it to each size asked.
    const QColor color = siteAssetColor(host);
    const auto picture = [&color](int side) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRectF(side / 16.0, side / 16.0, side * 14 / 16.0, side * 14 / 16.0));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(side * 5 / 16.0, side * 7 / 16.0, side * 6 / 16.0, side * 2 / 16.0));
        return image;
    };
    // Writes the low byte first whatever the machine's own byte order: 40 in four bytes becomes 28
    // 00 00 00 in hex.
    const auto littleEndian = [](QByteArray& out, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
    };
    // Each entry: a 32-bit bitmap stored bottom-up, then an empty transparency mask.
    QVector<QByteArray> entries;
    for (const int side : { 16, 32 }) {
        const QImage image = picture(side);
        QByteArray entry;
        // Start of the 40-byte bitmap header: its own size, width, height, planes, bits per pixel
        // and compression, then the data size and 16 zero bytes.
        littleEndian(entry, 40, 4);
        littleEndian(entry, quint32(side), 4);
        // Icon files count the colour rows and the mask rows together, so the height is doubled:
        // 32 for the 16-pixel picture.
        littleEndian(entry, quint32(side * 2), 4);
        littleEndian(entry, 1, 2);
        littleEndian(entry, 32, 2);
        littleEndian(entry, 0, 4);
        // The mask has one bit per pixel, with rows padded to four bytes, so both 16 and 32 pixels
        // need 4 bytes a row.
        const int maskRow = ((side + 31) / 32) * 4;
        // Colour data plus mask: 16 * 16 * 4 + 4 * 16 = 1088 bytes for the small picture, 4224 for
        // the large one.
        littleEndian(entry, quint32(side * side * 4 + maskRow * side), 4);
        // The header's last four fields, left at zero; without them the pixels would start 16
        // bytes too early.
        entry.append(QByteArray(16, '\0'));
        // Rows run from the bottom up, as the format expects. A pixel is 0xAARRGGBB, so low byte
        // first it lands as blue, green, red, alpha.
        for (int y = side - 1; y >= 0; --y) {
            for (int x = 0; x < side; ++x)
                littleEndian(entry, image.pixel(x, y), 4);
        }
        entry.append(QByteArray(maskRow * side, '\0'));
        entries.append(entry);
    }
    QByteArray bytes;
    // File header: a reserved zero, type 1 for an icon, and the number of pictures.
    littleEndian(bytes, 0, 2);
    littleEndian(bytes, 1, 2);
    littleEndian(bytes, quint32(entries.size()), 2);
    // Picture data starts after the 6-byte header and one 16-byte directory record per picture: 6
    // + 16 * 2 = 38. The first entry takes 40 + 1088 = 1128 bytes, so the second starts at 1166.
    quint32 offset = 6 + 16 * quint32(entries.size());
    int index = 0;
    // The sides must come in the same order as in the loop that filled `entries`, since `index`
    // pairs each record with its data.
    for (const int side : { 16, 32 }) {
        // Width and height take one byte each here, followed by the palette size and a reserved
        // byte, both zero.
        bytes.append(char(side)).append(char(side)).append('\0').append('\0');
        littleEndian(bytes, 1, 2);
        littleEndian(bytes, 32, 2);
        littleEndian(bytes, quint32(entries[index].size()), 4);
        littleEndian(bytes, offset, 4);
        offset += quint32(entries[index].size());
        ++index;
    }
    for (const QByteArray& entry : qAsConst(entries))
        bytes.append(entry);
    return bytes;
}

// Every measure is a fraction of `side`, so all sizes show the same box with a white band, in a
// colour set by the id.
QByteArray SiteAssetService::giftIcon(int giftId, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(siteAssetColor(QByteArray::number(giftId)));
    painter.drawRoundedRect(QRectF(side * 0.1, side * 0.3, side * 0.8, side * 0.6), side * 0.08, side * 0.08);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(side * 0.45, side * 0.3, side * 0.1, side * 0.6));
    // Painting ends before the image is encoded, so the saved PNG holds the finished drawing.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The file names matter as much as the shapes: the sticker routes answer "missing" with 404 and
// "broken" with JSON cut short, so renaming one here means changing the route too.
QByteArray SiteAssetService::stickerCatalogue()
{
    // Packs of every shape the client reads: a pack with a Lottie and a picture sticker, tags of
    // mixed types and a gift id; a pack whose title wraps; a pack with a missing file; a pack
    // without stickers (dropped); an animated pack, and an overlay renaming "p".
    return QByteArray(R"({"packs":{"p":{"name":"Pals","vgift_id":"701","tags":{"0":"cat","1":"wave","2":5},)"
                      R"("stickers":{"hi":{"mobile_path":"stickers/p/hi.png"},)"
                      R"("wave":{"client_path":"stickers/p/wave.json","mobile_path":"stickers/p/wave.png"},)"
                      R"("broken":{"client_path":"stickers/p/broken.json","mobile_path":"stickers/p/broken.png"}}},)"
                      R"("long":{"name":"A pack whose name is long enough to wrap onto two lines",)"
                      R"("stickers":{"a":{"mobile_path":"stickers/long/a.png"}}},)"
                      R"("gone":{"name":"Broken","stickers":{"ok":{"mobile_path":"stickers/gone/ok.png"},)"
                      R"("lost":{"mobile_path":"stickers/gone/missing.png"}}},)"
                      R"("nostickers":{"name":"Dropped"}},)"
                      R"("lottie_packs":{"l":{"name":"Lively","stickers":{"jump":{"client_path":"stickers/l/jump.json",)"
                      R"("mobile_path":"stickers/l/jump.png"}}},"p":{"name":"Pals 2"}}})");
}

// The colour depends on the sticker's name alone, so stickers of one name look the same in every
// pack.
QByteArray SiteAssetService::stickerPicture(const QByteArray& name)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(siteAssetColor(name));
    painter.drawEllipse(QRectF(6, 6, 52, 52));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Uses the same key as giftIcon(), the id in decimal, so a gift's icon and its animation share a
// colour.
QByteArray SiteAssetService::giftAnimation(int giftId)
{
    return stickerAnimation(QByteArray::number(giftId));
}

// Lottie colours are fractions from 0 to 1, so the channels are written with three decimals and
// spliced into the fill's colour array, where ",1]" adds full opacity. The rotation runs from 0 to
// 90 degrees; a square looks the same at both ends, so the loop shows no jump.
QByteArray SiteAssetService::stickerAnimation(const QByteArray& name)
{
    const QColor color = siteAssetColor(name);
    const QByteArray rgb = QByteArray::number(color.redF(), 'f', 3) + ','
        + QByteArray::number(color.greenF(), 'f', 3) + ',' + QByteArray::number(color.blueF(), 'f', 3);
    // One square shape layer turning once in 30 frames at 30 fps.
    return QByteArray(
               R"({"v":"5.7.4","fr":30,"ip":0,"op":30,"w":100,"h":100,"ddd":0,"assets":[],"layers":[{"ddd":0,)"
               R"("ind":1,"ty":4,"nm":"gift","sr":1,"ao":0,"ip":0,"op":30,"st":0,"bm":0,"ks":{"o":{"a":0,"k":100},)"
               R"("r":{"a":1,"k":[{"t":0,"s":[0],"i":{"x":[0.5],"y":[0.5]},"o":{"x":[0.5],"y":[0.5]}},)"
               R"({"t":30,"s":[90]}]},"p":{"a":0,"k":[50,50,0]},"a":{"a":0,"k":[0,0,0]},)"
               R"("s":{"a":0,"k":[100,100,100]}},"shapes":[{"ty":"gr","it":[{"ty":"rc","d":1,"s":{"a":0,)"
               R"("k":[60,60]},"p":{"a":0,"k":[0,0]},"r":{"a":0,"k":12}},{"ty":"fl","c":{"a":0,"k":[)")
        + rgb
        + R"(,1]},"o":{"a":0,"k":100},"r":1},{"ty":"tr","p":{"a":0,"k":[0,0]},"a":{"a":0,"k":[0,0]},)"
          R"("s":{"a":0,"k":[100,100]},"r":{"a":0,"k":0},"o":{"a":0,"k":100}}]}]}]})";
}

void SiteAssetService::installRoutes(httplib::Server& server)
{
    server.Get(
        R"(/site/([A-Za-z0-9.-]+)/favicon\.ico)", [](const httplib::Request& req, httplib::Response& res) {
            // The pattern lets only letters, digits, dots and hyphens into the host, which serves
            // purely as the colour key, apart from the one name that stands for a site without an
            // icon.
            const std::string host = req.matches[1];
            if (host == "missing.test") {
                res.status = 404;
                return;
            }
            // The icon is full of zero bytes; toStdString() goes by length, so they are kept.
            res.set_content(favicon(QByteArray::fromStdString(host)).toStdString(), "image/x-icon");
        });
    server.Get("/manifests/gifts.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(giftCatalogue().toStdString(), "application/json");
    });
    // The client puts a slash before every icon path, so after an assets domain ending in one the
    // path has two.
    server.Get(R"(/assets/+gifts/(\d+)_(81|150|220|500)\.png)", [](const httplib::Request& req, httplib::Response& res) {
        const int giftId = std::stoi(req.matches[1]);
        // The pattern admits four sides only, so a request cannot ask for an image of any other
        // size.
        res.set_content(giftIcon(giftId, std::stoi(req.matches[2])).toStdString(), "image/png");
    });
    server.Get(R"(/assets/gifts/anim/(\d+)\.json)", [](const httplib::Request& req, httplib::Response& res) {
        const int giftId = std::stoi(req.matches[1]);
        if (giftId == 404) {
            res.status = 404;
            return;
        }
        // Id 500 still answers with success but with a body that does not parse, which sets a bad
        // file apart from the absent one of id 404.
        const QByteArray body = giftId == 500 ? QByteArray("{broken") : giftAnimation(giftId);
        res.set_content(body.toStdString(), "application/json");
    });
    // Every gift's video is the one fixture file; id 404 has none.
    server.Get(R"(/assets/+gifts/anim/(\d+)\.webm)", [](const httplib::Request& req, httplib::Response& res) {
        // The fixture is looked up beside the executable, not in the working directory. If it
        // cannot be opened, every id answers 404, not just the reserved one.
        QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fixtures/gift_animation.webm")));
        if (std::stoi(req.matches[1]) == 404 || !file.open(QIODevice::ReadOnly)) {
            res.status = 404;
            return;
        }
        res.set_content(file.readAll().toStdString(), "video/webm");
    });
    server.Get("/manifests/stickers.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(stickerCatalogue().toStdString(), "application/json");
    });
    server.Get(R"(/assets/stickers/([a-z]+)/([A-Za-z0-9_-]+)\.json)",
        [](const httplib::Request& req, httplib::Response& res) {
            const QByteArray name = QByteArray::fromStdString(req.matches[2]);
            // Only these three names have an animation. The pack in the path is matched but not
            // used, so "wave" is found under any pack.
            if (name != "wave" && name != "jump" && name != "broken") {
                res.status = 404;
                return;
            }
            const QByteArray body
                = name == "broken" ? QByteArray("{\"v\":\"5.7.4\",\"layers\":[") : stickerAnimation(name);
            res.set_content(body.toStdString(), "application/json");
        });
    server.Get(R"(/assets/stickers/([a-z]+)/([A-Za-z0-9_-]+)\.png)",
        [](const httplib::Request& req, httplib::Response& res) {
            const QByteArray name = QByteArray::fromStdString(req.matches[2]);
            // Holds in every pack, since only the file name is compared; any other name gets a
            // picture, whether or not the catalogue lists it.
            if (name == "missing") {
                res.status = 404;
                return;
            }
            res.set_content(stickerPicture(name).toStdString(), "image/png");
        });
}

} // namespace sim
