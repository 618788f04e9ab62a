// The translation sources as the translators leave them: each translation keeps its source's
// placeholders, accelerators, line breaks and product names, every catalogue answers which way its
// language reads, and a catalogue marked complete leaves nothing untranslated.

#include "core/languages/Languages.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// One message element of a catalogue. Its translations list holds only non-empty texts, so an
// empty list means that nothing has been translated.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one, or one per plural form
    bool unfinished = false;
};

QString languagesDir()
{
    return QStringLiteral(BREVONT_LANGUAGES_DIR);
}

// Walks the file once and collects its messages in order, leaving out those no longer in the
// program. The flag in ok is false when the file cannot be opened or its XML is broken; in the
// second case the messages read so far are still returned.
QVector<Message> readCatalogue(const QString& path, bool* ok)
{
    QVector<Message> messages;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return messages;
    QXmlStreamReader xml(&file);
    // Outlives the single message: a context's name comes before its messages and holds until the
    // next name.
    QString context;
    Message message;
    bool vanished = false;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // The only end tag that matters is that of a message, because its type and texts are known
        // only then. The text elements are read through to their end by readElementText.
        if (!xml.isStartElement() && !(xml.isEndElement() && xml.name() == QLatin1String("message")))
            continue;
        if (xml.isEndElement()) {
            if (!vanished)
                messages.append(message);
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message();
            message.context = context;
            // Remembered for the translation element further on. readElementText reports an error
            // when it meets a child element, so a plural translation is left unread there and its
            // numerusform children come up in this loop one by one.
            numerus = xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
            vanished = false;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            vanished = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            message.unfinished = type == QLatin1String("unfinished");
            // Plural forms come as children; a plain translation is the element's own text.
            if (!numerus) {
                const QString text = xml.readElementText();
                if (!text.isEmpty())
                    message.translations << text;
            }
        } else if (name == QLatin1String("numerusform")) {
            const QString text = xml.readElementText();
            if (!text.isEmpty())
                message.translations << text;
        }
    }
    *ok = !xml.hasError();
    return messages;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// Returns the placeholders sorted, with repeats kept, so a translation may reorder them but
// neither drop nor double one. "%L1" counts as "%1", since the two differ only in how the number
// is written: "%L2 of %1" gives "%1", "%2".
QStringList placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%L?[1-9]|%n|%%\\w+%%"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.replaceInStrings(QStringLiteral("%L"), QStringLiteral("%"));
    return sorted(found);
}

// Counts single ampersands that stand before a run of characters ending at a space or at the end
// of the text. A doubled ampersand is a literal one, and the semicolon ends the run in an entity,
// so neither counts.
int accelerators(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("(?<!&)&(?=[^&\\s;]+(?:\\s|$))"));
    int count = 0;
    for (auto it = re.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

// Reduces each supported language's file path to its base name, which serves as the test
// parameter, as the name of the .ts file and as the entry in complete.txt.
QStringList catalogueNames()
{
    QStringList names;
    for (int language : core::supportedLanguages())
        names << QFileInfo(core::languageFilePath(language)).completeBaseName();
    return names;
}

// One name a line; blank lines and lines starting with # are passed over. Without the file the
// list is empty and no catalogue is held to completeness.
QStringList completeCatalogues()
{
    QFile file(QDir(languagesDir()).filePath(QStringLiteral("complete.txt")));
    QStringList names;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(QLatin1Char('#')))
                names << line.trimmed();
        }
    }
    return names;
}

class LanguageCatalogues : public ::testing::TestWithParam<QString>
{
};

TEST_P(LanguageCatalogues, TranslationsKeepWhatTheProgramFillsIn)
{
    bool ok = false;
    const QString path = QDir(languagesDir()).filePath(GetParam() + QStringLiteral(".ts"));
    const QVector<Message> messages = readCatalogue(path, &ok);
    ASSERT_TRUE(ok) << qPrintable(path);
    int translated = 0;
    int left = 0;
    for (const Message& m : messages) {
        // Unfinished messages are counted but not compared, so work in progress does not fail the
        // test unless the catalogue is marked complete.
        if (m.translations.isEmpty() || m.unfinished) {
            ++left;
            continue;
        }
        ++translated;
        const QString where = m.context + QStringLiteral(" / ") + m.source;
        // Every plural form is checked by itself against the one source text, so each form needs
        // all of the source's placeholders.
        for (const QString& t : m.translations) {
            EXPECT_EQ(placeholders(t), placeholders(m.source)) << qPrintable(where) << " -> " << qPrintable(t);
            EXPECT_EQ(accelerators(t), accelerators(m.source)) << qPrintable(where) << " -> " << qPrintable(t);
            EXPECT_EQ(t.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n')))
                << qPrintable(where) << " -> " << qPrintable(t);
            for (const QString& term : { QStringLiteral("Brevont"), QStringLiteral("Zul") }) {
                if (m.source.contains(term, Qt::CaseInsensitive)) {
                    EXPECT_TRUE(t.contains(term, Qt::CaseInsensitive)) << qPrintable(where) << " -> " << qPrintable(t);
                }
            }
        }
    }
    std::printf("CATALOGUE %s: %d translated, %d left\n", qPrintable(GetParam()), translated, left);
    // The source language is exempt, as its texts need no translation.
    if (GetParam() != QLatin1String("english_en") && completeCatalogues().contains(GetParam())) {
        EXPECT_EQ(left, 0) << "marked complete";
    }
}

TEST_P(LanguageCatalogues, EachSaysWhichWayItsLanguageReads)
{
    if (GetParam() == QLatin1String("english_en"))
        GTEST_SKIP() << "the source language reads left to right by itself";
    bool ok = false;
    const QVector<Message> messages
        = readCatalogue(QDir(languagesDir()).filePath(GetParam() + QStringLiteral(".ts")), &ok);
    ASSERT_TRUE(ok);
    // Qt looks up this very context and source text in the installed translation to learn the
    // layout direction.
    const auto it = std::find_if(messages.begin(), messages.end(), [](const Message& m) {
        return m.context == QLatin1String("QGuiApplication") && m.source == QLatin1String("QT_LAYOUT_DIRECTION");
    });
    // Must stop the test here, since the iterator is dereferenced next.
    ASSERT_NE(it, messages.end());
    ASSERT_FALSE(it->unfinished);
    // Any further language that reads right to left has to be added to this condition.
    const QString expected = GetParam() == QLatin1String("arabic_ar") ? QStringLiteral("RTL") : QStringLiteral("LTR");
    EXPECT_EQ(it->translations, QStringList { expected });
}

// googletest accepts only letters, digits and underscores in these names, and each must be unique,
// so the catalogue's base name has to keep to that.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageCatalogues, ::testing::ValuesIn(catalogueNames()),
    [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// The checks themselves: what a careless translation would lose is seen.
TEST(LanguageCataloguesChecks, SeeALostPlaceholderAcceleratorOrLineBreak)
{
    EXPECT_NE(placeholders(QStringLiteral("%1 ging")), placeholders(QStringLiteral("%1 left %2")));
    // Swapped order is allowed: both sides sort to "%1", "%2".
    EXPECT_EQ(placeholders(QStringLiteral("%2 von %1")), placeholders(QStringLiteral("%1 from %2")));
    EXPECT_EQ(accelerators(QStringLiteral("&Datei")), 1);
    EXPECT_EQ(accelerators(QStringLiteral("Sound && Video")), 0);
    // After the ampersand the run "amp" stops at the semicolon, not at a space or the end, so
    // nothing is counted.
    EXPECT_EQ(accelerators(QStringLiteral("Video &amp; Audio")), 0);
}

} // namespace
