#include "app/StartupHelpers.h"
#include "data/qos/DataQosUnits.h"

#include "diduda/AccessibleFactory.h"
#include "ui/AccessibilityFactory.h"
#include "ui/web/WebEngineLoader.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QPair>
#include <QProcess>
#include <QResource>
#include <QTimer>
#include <QVector>

#include <ctime>

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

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

// Registering a font reads about half of its file to describe it; most of the 18 are never drawn
// with. The compiled-in bytes are read-only pages of the program file, so dropping them from the
// process costs nothing: whatever is drawn later is read back in from the file.
void releaseReadPages(const char* bytes, qint64 size)
{
    // Only bytes inside a loaded program file: anywhere else (a resource file read into memory)
    // dropped pages would come back as zeros.
    Dl_info object {};
    if (!dladdr(bytes, &object) || !dladdr(bytes + size - 1, &object))
        return;
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<quintptr>(bytes) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<quintptr>(bytes) + static_cast<quintptr>(size)) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

// The font database keeps the bytes of every font added for the life of the process; a path
// inside the resource tree would be read into a copy of its own (megabytes for the 18 files). An
// uncompressed compiled-in file is handed over where it lies in the program instead.
int addCompiledInFont(const QString& path, QVector<QPair<const char*, qint64>>& compiledIn)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data()
        && resource.size() > 0) {
        const auto* bytes = reinterpret_cast<const char*>(resource.data());
        const int id = QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(bytes, static_cast<int>(resource.size())));
        compiledIn.append({ bytes, resource.size() });
        return id;
    }
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

namespace {

int releaseProgramRelocations(dl_phdr_info* info, size_t, void* released)
{
    // The first object is the program itself.
    const ElfW(Dyn)* dynamic = nullptr;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type == PT_DYNAMIC)
            dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
    }
    if (!dynamic)
        return 1;
    // The loader may have turned the addresses into run-time ones already.
    const auto address
        = [info](ElfW(Addr) value) { return value >= info->dlpi_addr ? value : info->dlpi_addr + value; };
    struct Table
    {
        ElfW(Sxword) start;
        ElfW(Sxword) size;
        ElfW(Addr) begin = 0;
        ElfW(Xword) length = 0;
    } tables[] = { { DT_RELA, DT_RELASZ }, { DT_REL, DT_RELSZ }, { DT_RELR, DT_RELRSZ } };
    for (const ElfW(Dyn)* entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
        for (Table& table : tables) {
            if (entry->d_tag == table.start)
                table.begin = address(entry->d_un.d_ptr);
            else if (entry->d_tag == table.size)
                table.length = entry->d_un.d_val;
        }
    }
    const auto page = static_cast<ElfW(Addr)>(sysconf(_SC_PAGESIZE));
    for (const Table& table : tables) {
        if (!table.begin || !table.length)
            continue;
        const ElfW(Addr) begin = (table.begin + page - 1) & ~(page - 1);
        const ElfW(Addr) end = (table.begin + table.length) & ~(page - 1);
        if (end <= begin)
            continue;
        // Only where the program file is mapped read-only: dropped pages come back from the file.
        bool readOnly = false;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
            const ElfW(Phdr)& segment = info->dlpi_phdr[i];
            const ElfW(Addr) from = info->dlpi_addr + segment.p_vaddr;
            if (segment.p_type == PT_LOAD && !(segment.p_flags & PF_W) && from <= begin
                && end <= from + segment.p_filesz)
                readOnly = true;
        }
        if (readOnly && madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0)
            *static_cast<long*>(released) += static_cast<long>(end - begin);
    }
    return 1;
}

} // namespace

long releaseAppliedRelocations()
{
    long released = 0;
    dl_iterate_phdr(releaseProgramRelocations, &released);
    return released;
}

void loadApplicationFonts()
{
    static const char* const roboto[] = { "Thin", "ThinItalic", "Light", "LightItalic", "Regular", "Italic",
        "Medium", "MediumItalic", "Bold", "BoldItalic", "Black", "BlackItalic" };
    static const char* const condensed[]
        = { "Light", "LightItalic", "Regular", "Italic", "Bold", "BoldItalic" };
    QVector<QPair<const char*, qint64>> compiledIn;
    for (const char* style : roboto) {
        const QString path = QStringLiteral(":/fonts/Roboto/Roboto-%1.ttf").arg(QLatin1String(style));
        if (addCompiledInFont(path, compiledIn) < 0)
            qWarning() << "Cannot load font Roboto" << style;
    }
    for (const char* style : condensed) {
        const QString path
            = QStringLiteral(":/fonts/Roboto_Condensed/RobotoCondensed-%1.ttf").arg(QLatin1String(style));
        if (addCompiledInFont(path, compiledIn) < 0)
            qWarning() << "Cannot load font Roboto Condensed" << style;
    }
    QFont font(QStringLiteral("Roboto"), 10);
    font.setKerning(false);
    QApplication::setFont(font);
    // The database describes the added files when it is next asked, not when they are added.
    QFontDatabase().families();
    for (const auto& [bytes, size] : compiledIn)
        releaseReadPages(bytes, size);
}

bool restartApplication(const QStringList& arguments, const QString& program)
{
    const QString executable = program.isEmpty() ? QCoreApplication::applicationFilePath() : program;
    return QProcess::startDetached(executable, arguments, QFileInfo(executable).absolutePath());
}

void applyApplicationProxy()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

void startPeriodicUpdateChecks(
    QTimer& timer, int intervalMs, std::function<bool()> signedIn, std::function<void()> check)
{
    QObject::connect(
        &timer, &QTimer::timeout, &timer, [signedIn = std::move(signedIn), check = std::move(check)] {
            if (signedIn && signedIn() && check)
                check();
        });
    timer.start(intervalMs);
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

std::unique_ptr<brevont::data::qos::NegativeUserIdUnit> makeNegativeUserIdUnit()
{
    return std::make_unique<brevont::data::qos::NegativeUserIdUnit>(&ui::widgets::web::reportedPageAddress);
}

QMessageBox* showDamagedSettingsNotice(const QString& keptCopy)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Brevont"),
        QCoreApplication::translate("Startup",
            "Your settings file was damaged. Brevont started a new one with the settings it could read; "
            "the damaged file is kept as %1.")
            .arg(keptCopy),
        QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A message box is modal by default: this one must not hold the sign-in window.
    box->setWindowModality(Qt::NonModal);
    box->setObjectName(QStringLiteral("damagedSettingsNotice"));
    // Nothing else holds it: a quit while it is up takes it along.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, box, [box] { delete box; });
    box->show();
    return box;
}
