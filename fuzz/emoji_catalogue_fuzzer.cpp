// Feeds arbitrary bytes to the emoji catalogue's loader as its two files (the tab mapping and
// the emoji list), beside the pictures of the parser tests' catalogue, then asks the catalogue
// what the emoji picker and the chat-text parser ask.
//
// Input layout: two bytes, big-endian, give the mapping file's length; the mapping follows,
// then the emoji list.

#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "fuzz/SourceTree.h"

#include <QDir>
#include <QFile>

namespace {

void writeCatalogueFile(const QString& path, const char* bytes, int length)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes, length) != length)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir root;
    static const bool pictures = [] {
        const QString from = sourceTreePath(QStringLiteral("tests/duzi/parser/fixture/assets/svg")) + QLatin1Char('/');
        QDir().mkpath(root.filePath(QStringLiteral("assets/svg")));
        int copied = 0;
        for (const QString& name : QDir(from).entryList(QDir::Files))
            copied += QFile::copy(from + name, root.filePath(QStringLiteral("assets/svg/") + name));
        if (copied == 0)
            std::abort(); // the harness no longer finds the pictures
        return root.isValid();
    }();
    if (!pictures || size < 2)
        return 0;
    const int mappingLength = std::min(int(size - 2), (int(data[0]) << 8) | int(data[1]));
    const char* bytes = reinterpret_cast<const char*>(data + 2);
    writeCatalogueFile(root.filePath(QStringLiteral("mapping.json")), bytes, mappingLength);
    writeCatalogueFile(root.filePath(QStringLiteral("emoji.json")), bytes + mappingLength, int(size - 2) - mappingLength);

    const duzi::emojione::EmojiStorage catalogue(root.path() + QLatin1Char('/'));
    for (int tab = 0; tab < catalogue.tabCount(); ++tab) {
        (void)catalogue.tabName(tab);
        for (duzi::emojione::Emoji* emoji : catalogue.emojisOfTab(tab)) {
            if (!emoji->text().isEmpty() && catalogue.emojiByText(emoji->text()) == nullptr)
                std::abort(); // every emoji with a text is found by it
            (void)catalogue.emojiByUnicode(emoji->unicode());
        }
    }
    for (const QString& alias : catalogue.allAsciiAliases())
        if (!catalogue.emojiByAsciiAlias(alias))
            std::abort();
    (void)catalogue.emojisByTexts(catalogue.allTexts().toVector(), true);
    return 0;
}
