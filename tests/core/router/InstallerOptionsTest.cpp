/*
 * Checks how installer option words are read from raw bytes and from a file in a directory. Rows
 * of texts go through parse and the whole word list is compared; a separate test pins that lookups
 * respect letter case. The last test works on a real temporary directory and rewrites one file
 * between reads, so its steps depend on their order.
 */
#include "core/router/InstallerOptions.h"
#include "tests/support/TestNames.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct InstallerWordsCase
{
    const char* label;
    QByteArray text;
    QStringList words;
};

// gtest picks this overload when it prints a parameter, so a failing row shows its label instead
// of the bytes of the struct.
void PrintTo(const InstallerWordsCase& c, std::ostream* os)
{
    *os << c.label;
}

class InstallerOptionWords : public ::testing::TestWithParam<InstallerWordsCase>
{
};

TEST_P(InstallerOptionWords, AreSeparatedBySpacesCommasAndLines)
{
    EXPECT_EQ(core::InstallerOptions::parse(GetParam().text).words(), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Texts, InstallerOptionWords,
    ::testing::Values(InstallerWordsCase { "empty", "", {} },
        InstallerWordsCase { "one word", "client_registration", { "client_registration" } },
        InstallerWordsCase { "blanks, commas and lines",
            " client_registration,disable_adult_content\r\n\tdisable_installation_web_request ,, ",
            { "client_registration", "disable_adult_content", "disable_installation_web_request" } },
        // case-sensitive: not the known word
        InstallerWordsCase { "letter case kept", "Client_Registration", { "Client_Registration" } },
        InstallerWordsCase { "a repeated word once", "a a", { "a" } }),
    testsupport::rowNamedBy(&InstallerWordsCase::label));

TEST(InstallerOptions, WordsAreCaseSensitive)
{
    EXPECT_FALSE(core::InstallerOptions::parse("Client_Registration").contains("client_registration"));
}

TEST(InstallerOptions, ReadsInstallerOptFromTheDirectoryAndIgnoresOversizedFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A directory without the file gives an empty word list rather than an error.
    EXPECT_TRUE(core::InstallerOptions::readFromDirectory(dir.path()).words().isEmpty());

    QFile file(dir.filePath("installer.opt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("disable_adult_content\n");
    file.close();
    EXPECT_TRUE(core::InstallerOptions::readFromDirectory(dir.path()).contains("disable_adult_content"));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The filler puts the known word past 102400 bytes. The empty result shows that the file is
    // dropped whole, because a shortened read would still give one long word of filler.
    file.write(QByteArray(100 * 1024, 'a') + " disable_adult_content");
    file.close();
    EXPECT_TRUE(core::InstallerOptions::readFromDirectory(dir.path()).words().isEmpty());
}

} // namespace
