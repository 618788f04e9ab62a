#include "app/StartupHelpers.h"

#include "diduda/AccessibleFactory.h"
#include "ui/AccessibilityFactory.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QProcess>
#include <QResource>

#include <ctime>

namespace {
std::function<void()>& afterExitAction()
{
    static std::function<void()> action;
    return action;
}
} // namespace

QStringList argumentsToStringList(int argc, char* argv[])
{
    QStringList list;
    list.reserve(argc);
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromUtf8(argv[i]));
    return list;
}

void pinLocalTimeZone()
{
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    tzset();
}

void chooseOpenGlBackend(const QStringList& arguments)
{
    const struct
    {
        const char* option;
        Qt::ApplicationAttribute attribute;
    } backends[] = {
        { "--use-software-opengl", Qt::AA_UseSoftwareOpenGL },
        { "--use-angle", Qt::AA_UseOpenGLES },
        { "--use-desktop-opengl", Qt::AA_UseDesktopOpenGL },
    };
    for (const auto& b : backends) {
        if (arguments.contains(QLatin1String(b.option))) {
            QCoreApplication::setAttribute(b.attribute);
            return;
        }
    }
}

void switchOnAccessibility()
{
    qputenv("QT_ACCESSIBILITY", "1");
    QAccessible::installFactory(diduda::accessibleFactory);
    // Asked first (the last installed factory is): the program's own rows.
    QAccessible::installFactory(ui::accessibilityFactory);
}

namespace {

// The font database keeps the bytes of every font added for the life of the process; a path
// inside the resource tree would be read into a copy of its own (megabytes for the 18 files). An
// uncompressed compiled-in file is handed over where it lies in the program instead.
int addCompiledInFont(const QString& path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
        && resource.data() && resource.size() > 0) {
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), static_cast<int>(resource.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

void loadApplicationFonts()
{
    static const char* const roboto[] = { "Thin", "ThinItalic", "Light", "LightItalic", "Regular", "Italic",
        "Medium", "MediumItalic", "Bold", "BoldItalic", "Black", "BlackItalic" };
    static const char* const condensed[]
        = { "Light", "LightItalic", "Regular", "Italic", "Bold", "BoldItalic" };
    for (const char* style : roboto) {
        if (addCompiledInFont(QStringLiteral(":/fonts/Roboto/Roboto-%1.ttf").arg(QLatin1String(style))) < 0)
            qWarning() << "Cannot load font Roboto" << style;
    }
    for (const char* style : condensed) {
        const QString path
            = QStringLiteral(":/fonts/Roboto_Condensed/RobotoCondensed-%1.ttf").arg(QLatin1String(style));
        if (addCompiledInFont(path) < 0)
            qWarning() << "Cannot load font Roboto Condensed" << style;
    }
    QFont font(QStringLiteral("Roboto"), 10);
    font.setKerning(false);
    QApplication::setFont(font);
}

bool restartApplication(const QStringList& arguments, const QString& program)
{
    const QString executable = program.isEmpty() ? QCoreApplication::applicationFilePath() : program;
    return QProcess::startDetached(executable, arguments, QFileInfo(executable).absolutePath());
}

void setAfterExitAction(std::function<void()> action)
{
    afterExitAction() = std::move(action);
}

void runAfterExitAction()
{
    // Once: whatever it was, it is gone afterwards.
    auto action = std::move(afterExitAction());
    afterExitAction() = nullptr;
    if (action)
        action();
}
