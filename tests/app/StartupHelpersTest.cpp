#include "app/StartupHelpers.h"

#include "diduda/CheckBox.h"
#include "ui/widgets/AddZulItemWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(StartupHelpers, ArgumentsAreUtf8WithProgramFirst)
{
    char prog[] = "/opt/brevont";
    char arg[] = "-url=brevont://openroom?name=\xc3\xa4";
    char* argv[] = { prog, arg };
    EXPECT_EQ(argumentsToStringList(2, argv),
        (QStringList { "/opt/brevont", QString::fromUtf8("-url=brevont://openroom?name=ä") }));
}

TEST(StartupHelpers, AccessibilityIsOnWithTheWidgetLibrarysAndTheProgramsInterfaces)
{
    qputenv("QT_ACCESSIBILITY", "0");
    diduda::CheckBox before;
    QAccessibleInterface* generic = QAccessible::queryAccessibleInterface(&before);
    ASSERT_TRUE(generic);
    EXPECT_NE(generic->role(), QAccessible::CheckBox);

    switchOnAccessibility();
    EXPECT_EQ(qgetenv("QT_ACCESSIBILITY"), "1");
    diduda::CheckBox box;
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&box);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->role(), QAccessible::CheckBox);
    QWidget plain;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::Client);
    ui::widgets::AddZulItemWidget row(3);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&row)->role(), QAccessible::Button);
}

TEST(StartupHelpers, FontsGiveTheFamiliesTheWidgetsAskFor)
{
    loadApplicationFonts();
    const QStringList families = QFontDatabase().families();
    for (const char* family : { "Roboto", "Roboto Condensed" })
        EXPECT_TRUE(families.contains(family)) << family;
    EXPECT_EQ(QApplication::font().family(), "Roboto");
    EXPECT_EQ(QApplication::font().pointSize(), 10);
    EXPECT_FALSE(QApplication::font().kerning());
}

TEST(StartupHelpers, RestartStartsTheProgramDetachedWithOnlyTheGivenArguments)
{
    QTemporaryDir dir;
    const QString script = dir.filePath("fake-brevont");
    const QString out = dir.filePath("args.txt");
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        QString("#!/bin/sh\npwd > '%1.tmp'\necho \"$@\" >> '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(out).toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(restartApplication({ "--bypass-runguard" }, script));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out); }, 5000));
    QFile result(out);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = result.readAll().split('\n');
    EXPECT_EQ(lines.value(0), QFile::encodeName(QDir(dir.path()).canonicalPath()));
    EXPECT_EQ(lines.value(1), "--bypass-runguard");
}

TEST(StartupHelpers, AfterExitActionRunsOnceAndLastReplacementWins)
{
    int first = 0, second = 0;
    runAfterExitAction(); // nothing set: nothing happens
    setAfterExitAction([&] { ++first; });
    setAfterExitAction([&] { ++second; });
    runAfterExitAction();
    runAfterExitAction();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

} // namespace
