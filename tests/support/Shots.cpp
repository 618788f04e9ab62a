/*
 * Saves pictures of widgets or of the X screen as PNG files, reads them back for pixel checks, and
 * compares the texts under a widget with expected ones. Both grabbing functions first refuse a
 * scale that differs from the designs, then hand the pixmap to writeShot(), which reports problems
 * through gtest and returns an empty path. A good path goes to loadShot(), whose image shotPixel()
 * and darkestGrey() sample in a widget's own logical coordinates. The text checks need no picture:
 * shownTexts() and showsInOrder() share one walk over the widget tree.
 */
#include "Shots.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QVector>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace testsupport {
namespace {

// No test info exists while no test runs, hence the fallback name. Rows/Suite.Draws/3 becomes
// Rows_Suite.Draws_3; names that differ only in replaced characters share a folder.
QString currentTestFolderName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = info ? QStringLiteral("%1.%2").arg(
                       QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()))
                        : QStringLiteral("outside-tests");
    // Parameterised names carry '/': keep one folder level per test.
    return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
}

QString shotFilePath(const QString& name)
{
    // Only the test's folder is created, so the name must not contain a slash. Using a name twice
    // in one test replaces the earlier picture.
    const QString folder = shotsFolder();
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

// The display condition the run was started under (BREVONT_TEST_CONDITION, by ./dev roads and the
// ctest entries of label `roads`); empty for the ordinary run. Its shots record what a road showed
// there, at the condition's scale, beside the ones compared with the designs.
QString runCondition()
{
    return qEnvironmentVariable("BREVONT_TEST_CONDITION");
}

// Reasons a picture would not match a design drawn at 96 DPI; empty when it does. Under a display
// condition the scale is the condition's.
QString unfitForDesignComparison(const QWidget* widget)
{
    QStringList problems;
    // A null widget counts as 0 DPI and is therefore reported as unfit.
    const int dpiX = widget ? widget->logicalDpiX() : 0;
    const int dpiY = widget ? widget->logicalDpiY() : 0;
    if (dpiX != 96 || dpiY != 96)
        problems << QStringLiteral("logical DPI is %1 x %2, not 96 (set QT_FONT_DPI=96)").arg(dpiX).arg(dpiY);
    // A display condition lifts only the check of the ratio; the DPI and the font must match there
    // too.
    const double ratio = widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
    if (!qFuzzyCompare(ratio, 1.0) && runCondition().isEmpty())
        problems << QStringLiteral("device pixel ratio is %1, not 1").arg(ratio);
    // QFontInfo gives the family really used, while QFont would only repeat the requested name and
    // hide a substitute.
    if (QFontInfo(QFont(QStringLiteral("Roboto"))).family() != QLatin1String("Roboto"))
        problems << QStringLiteral("the Roboto family is not registered");
    return problems.join(QStringLiteral("; "));
}

// Failures are recorded without ending the test, so callers go on with an empty path, which
// loadShot() turns into a null image.
QString writeShot(const QPixmap& picture, const QString& name)
{
    if (picture.isNull()) {
        ADD_FAILURE() << "shot " << name.toStdString() << ": the grab is empty";
        return {};
    }
    const QString path = shotFilePath(name);
    if (!picture.save(path, "PNG")) {
        ADD_FAILURE() << "shot " << name.toStdString() << ": cannot write " << path.toStdString();
        return {};
    }
    return path;
}

bool isOneColour(const QImage& image)
{
    if (image.isNull())
        return true;
    // The conversion guarantees four bytes a pixel, which reading the scan lines as QRgb relies
    // on. The null check above makes pixel (0, 0) exist.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = argb.pixel(0, 0);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (line[x] != first)
                return false;
    }
    return true;
}

} // namespace

void registerBundledFonts()
{
    // The static's initialiser runs on the first call only. The font database needs the
    // application object, so call this after it was created.
    static const bool registered = [] {
        QDirIterator it(QStringLiteral(":/fonts"), { QStringLiteral("*.ttf") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            QFontDatabase::addApplicationFont(it.next());
        return true;
    }();
    (void)registered;
}

QString shotsFolder()
{
    // The test executables live in bin/ of the build folder; the pictures go to shots/ beside it.
    const QString condition = runCondition();
    // For an executable in /b/bin, condition c and test A.B the joined path is
    // /b/bin/../shots/conditions/c/A.B, which cleanPath() reduces to /b/shots/conditions/c/A.B.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../shots/")
        + (condition.isEmpty() ? QString() : QStringLiteral("conditions/") + condition + QLatin1Char('/'))
        + currentTestFolderName());
}

QString saveShot(QWidget* widget, const QString& name)
{
    if (!widget) {
        ADD_FAILURE() << "shot " << name.toStdString() << ": no widget";
        return {};
    }
    const QString problem = unfitForDesignComparison(widget);
    if (!problem.isEmpty()) {
        ADD_FAILURE() << "shot " << name.toStdString() << ": " << problem.toStdString();
        return {};
    }
    const QPixmap picture = widget->grab();
    // A shot of one colour shows nothing to compare: the widget drew none of its content (hidden,
    // empty, or sized to nothing).
    if (isOneColour(picture.toImage()))
        ADD_FAILURE() << "shot " << name.toStdString() << ": the picture is of one colour, "
                      << picture.width() << " x " << picture.height();
    // Reached after a one-colour failure too: the picture is still written, so it can be opened.
    return writeShot(picture, name);
}

bool screenShotsAvailable()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && QGuiApplication::primaryScreen();
}

QString saveScreenShot(const QString& name)
{
    if (!screenShotsAvailable()) {
        ADD_FAILURE() << "screen shot " << name.toStdString() << ": the platform "
                      << QGuiApplication::platformName().toStdString()
                      << " has no screen to grab (run under Xvfb with QT_QPA_PLATFORM=xcb)";
        return {};
    }
    // Not null here, since screenShotsAvailable() has checked it.
    QScreen* screen = QGuiApplication::primaryScreen();
    // The cast drops the fraction: 96.4 passes as 96, while 95.9 becomes 95 and is refused.
    const int dpi = static_cast<int>(screen->logicalDotsPerInch());
    if (dpi != 96 || (!qFuzzyCompare(screen->devicePixelRatio(), 1.0) && runCondition().isEmpty())) {
        ADD_FAILURE() << "screen shot " << name.toStdString() << ": screen at " << dpi << " DPI, ratio "
                      << screen->devicePixelRatio() << " (start Xvfb with -dpi 96)";
        return {};
    }
    // The X server shows a window only after it was mapped and painted. A window may close while
    // another is waited for.
    QList<QPointer<QWindow>> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        windows.append(window);
    // Each visible window gets up to two seconds. One destroyed meanwhile ends its wait without a
    // failure, and a timeout is recorded but does not stop the grab.
    for (const QPointer<QWindow>& window : qAsConst(windows)) {
        if (window && window->isVisible()
            && !QTest::qWaitFor([&window] { return !window || window->isExposed(); }, 2000))
            ADD_FAILURE() << "screen shot " << name.toStdString() << ": a window never became visible";
    }
    // The first turn lets pending events ask for repaints, the next call delivers those requests
    // at once, and the last turn handles what the painting set off. Without this the grab could
    // hold an older frame.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
    // Window id 0 asks for the whole screen, so pop-ups and overlapping windows are in the
    // picture.
    return writeShot(screen->grabWindow(0), name);
}

QImage loadShot(const QString& path)
{
    // A file that cannot be read ends as a null image as well, since converting a null image gives
    // null again. shotPixel() then finds every point outside it.
    if (path.isEmpty())
        return {};
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QColor shotPixel(const QImage& shot, const QWidget* shotRoot, const QWidget* widget, QPoint point)
{
    // mapTo() needs shotRoot to be an ancestor of the widget. The positions and the ratio are read
    // now, so neither may have changed since the grab.
    const QPoint logical = widget == shotRoot ? point : widget->mapTo(shotRoot, point);
    // A grab holds device pixels: the middle of the logical one.
    const qreal ratio = shotRoot->devicePixelRatioF();
    // At ratio 1.5 logical x 3 gives 3.5 * 1.5 = 5.25, device pixel 5. Rounding down matters left
    // of the picture: x -1 at ratio 1 gives -0.5, which floor() keeps outside as -1 and a bare
    // cast would turn into column 0.
    const QPoint at(
        int(std::floor((logical.x() + 0.5) * ratio)), int(std::floor((logical.y() + 0.5) * ratio)));
    if (!shot.rect().contains(at))
        return {};
    return shot.pixelColor(at);
}

int darkestGrey(const QImage& shot, const QWidget* shotRoot, const QWidget* widget, const QRect& area)
{
    // Points outside the picture are skipped, so an area wholly outside gives 255, just as a white
    // one does. Alpha does not enter the grey.
    int darkest = 255;
    // bottom() and right() are the last row and column inside the area: for y 0 and height 5,
    // bottom() is 4.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shotPixel(shot, shotRoot, widget, { x, y });
            if (c.isValid())
                darkest = std::min(darkest, qGray(c.rgb()));
        }
    return darkest;
}

::testing::AssertionResult sameColour(const QColor& actual, const QColor& expected, int tolerance)
{
    const auto describe = [](const QColor& c) {
        return c.isValid() ? c.name(QColor::HexArgb).toStdString() : std::string("no colour");
    };
    // Each channel is judged alone: with tolerance 2, red 100 agrees with 102 but not with 103. An
    // invalid colour agrees with nothing, not even another invalid one, so a point outside the
    // picture cannot pass.
    if (actual.isValid() && expected.isValid() && std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance
        && std::abs(actual.alpha() - expected.alpha()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(actual) << " where " << describe(expected) << " was expected";
}

bool waitUntilStill(QWidget* widget, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Each grab is compared with the one just before it, not with the first. A still widget
    // therefore costs at least one wait of 60 ms, and a timeout of 0 returns false without
    // comparing.
    QImage before = widget->grab().toImage();
    while (clock.elapsed() < timeoutMs) {
        // Turns the event loop; animations would not advance between the grabs without it.
        QTest::qWait(60);
        const QImage now = widget->grab().toImage();
        if (now == before)
            return true;
        before = now;
    }
    return false;
}

namespace {

// Keeps the widget beside its text so that showsInOrder() can ask for its position. The pointer is
// not owned and holds only while the widget lives.
struct ShownText
{
    const QWidget* widget;
    QString text;
};

// Turns "<b>Hi</b>" into "Hi". The test for markup is a guess, which is why labels set to plain
// text bypass this function.
QString readable(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QVector<ShownText> shownTextWidgets(const QWidget* root)
{
    QVector<ShownText> texts;
    // Only descendants are searched; the root's own text is not reported.
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        // Visibility is judged relative to the root, so this works before the root itself is
        // shown.
        if (!w->isVisibleTo(root))
            continue;
        QString text;
        // Labels come first because their format decides how the text reads. Other widgets count
        // through a declared "text" property, except line edits. Mnemonic marks stay in: a button
        // set to "&Save" is reported as "&Save".
        if (const auto* label = qobject_cast<const QLabel*>(w))
            text = label->textFormat() == Qt::PlainText ? label->text() : readable(label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            text = button->text();
        else if (w->metaObject()->indexOfProperty("text") >= 0 && !qobject_cast<const QLineEdit*>(w))
            text = w->property("text").toString();
        if (!text.isEmpty())
            texts.push_back({ w, text });
    }
    return texts;
}

} // namespace

QStringList shownTexts(const QWidget* root)
{
    QStringList texts;
    for (const ShownText& shown : shownTextWidgets(root))
        texts << shown.text;
    return texts;
}

::testing::AssertionResult showsInOrder(const QWidget* root, const QStringList& expected)
{
    struct Shown
    {
        // Left edge and vertical middle of the widget, in the root's coordinates.
        QPoint at;
        QString text;
        // Widgets that may draw rich text themselves report their markup: it matches as it reads too.
        QString reads;
    };
    QVector<Shown> shown;
    for (const ShownText& text : shownTextWidgets(root))
        shown.push_back(
            { text.widget->mapTo(root, QPoint(0, text.widget->height() / 2)), text.text, readable(text.text) });
    // Rows first: texts whose middles lie within a few pixels stand on one row (labels of different
    // heights centred on it), and a row reads left to right.
    std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.at.y() < b.at.y(); });
    // Each turn takes one row, measured from its first text and not from neighbour to neighbour.
    // Middles at 100, 103, 104 and 106 give a row of three and a new row at 106, so small steps
    // cannot chain into one long row.
    for (int first = 0; first < shown.size();) {
        int end = first + 1;
        while (end < shown.size() && shown.at(end).at.y() - shown.at(first).at.y() <= 4)
            ++end;
        std::stable_sort(shown.begin() + first, shown.begin() + end,
            [](const Shown& a, const Shown& b) { return a.at.x() < b.at.x(); });
        first = end;
    }
    // Index of the next expected text. Each shown text satisfies at most one: shown A, B, A passes
    // for expected A, A, but a single A does not. An empty list passes.
    int found = 0;
    QStringList ordered;
    for (const Shown& text : shown) {
        ordered << text.text;
        if (found < expected.size() && (text.text == expected.at(found) || text.reads == expected.at(found)))
            ++found;
    }
    if (found == expected.size())
        return ::testing::AssertionSuccess();
    // at(found) is in range, since found is still below the size here.
    return ::testing::AssertionFailure() << "missing or out of order: \"" << expected.at(found).toStdString()
                                         << "\"; shown top to bottom: \""
                                         << ordered.join(QStringLiteral("\" | \"")).toStdString() << "\"";
}

void flushLayouts()
{
    // A layout run may post further requests (nested layouts): a few rounds settle them.
    for (int i = 0; i < 3; ++i) {
        // The null receiver takes in every object of this thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

} // namespace testsupport
