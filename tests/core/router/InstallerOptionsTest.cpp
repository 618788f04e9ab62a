#include "core/router/InstallerOptions.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(InstallerOptions, ParsesWordsSeparatedBySpacesCommasAndLines)
{
    struct Case
    {
        QByteArray text;
        QStringList words;
    };
    const Case cases[] = {
        { "", {} },
        { "client_registration", { "client_registration" } },
        { " client_registration,disable_adult_content\r\n\tdisable_installation_web_request ,, ",
            { "client_registration", "disable_adult_content", "disable_installation_web_request" } },
        { "Client_Registration", { "Client_Registration" } }, // case-sensitive: not the known word
        { "a a", { "a" } },
    };
    for (const Case& c : cases) {
        const auto options = core::InstallerOptions::parse(c.text);
        EXPECT_EQ(options.words(), c.words) << c.text.constData();
    }
    EXPECT_FALSE(core::InstallerOptions::parse("Client_Registration").contains("client_registration"));
}

TEST(InstallerOptions, ReadsInstallerOptFromTheDirectoryAndIgnoresOversizedFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(core::InstallerOptions::readFromDirectory(dir.path()).words().isEmpty());

    QFile file(dir.filePath("installer.opt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("disable_adult_content\n");
    file.close();
    EXPECT_TRUE(core::InstallerOptions::readFromDirectory(dir.path()).contains("disable_adult_content"));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100 * 1024, 'a') + " disable_adult_content");
    file.close();
    EXPECT_TRUE(core::InstallerOptions::readFromDirectory(dir.path()).words().isEmpty());
}
