/*
 * Drives a report from the first check to its outcome as a chain of asynchronous steps, each
 * started by the reply or the closed page before it. The public class only fills in the subject
 * and starts the chain; the private class runs it and keeps what the steps gather in one record,
 * `data`. Steps that wait on the user or the service check the window again before going on, since
 * it may have closed meanwhile. The record is reset when the flow ends, except when the details
 * page is closed by its cross.
 */
#include "ui/report/WidgetController.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "duzi/base/Reply.h"
#include "ui/report/ErrorWidget.h"
#include "ui/report/ReportWidget.h"
#include "ui/report/ScreenshotWidget.h"
#include "ui/report/TellMoreWidget.h"
#include "ui/report/ThankYouWidget.h"
#include "ui/report/WidgetController_p.h"
#include "ui/report/WidgetWatcher.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace ui::report {

using brevont::domain::report::ReportService;
using brevont::domain::report::Result;
using brevont::domain::report::Status;

namespace {

// Null when there is no core or it has no service; callers then show the general error and end the
// flow.
ReportService* reportServiceOfCore()
{
    const core::Core* services = core::Core::instance();
    return services ? services->reportService() : nullptr;
}

// A reply that ends without a value counts as a failure without a message.
Result reportResultOf(duzi::base::Reply<Result>* reply)
{
    return reply && reply->hasValue() ? reply->value() : Result {};
}

} // namespace

WidgetController::WidgetController(QObject* parent, bool userReport)
    : QObject(parent)
    , d(std::make_unique<WidgetControllerPrivate>())
{
    d->q = this;
    d->userReport = userReport;
}

WidgetController::~WidgetController() = default;

// Overwrites only the window, name and id, so a reason kept from a flow closed by the cross is
// offered again on the reason page.
void WidgetController::reportUser(QWidget* window, const QString& nickname, int userId)
{
    d->data.window = window;
    d->data.subjectName = nickname;
    d->data.userId = userId;
    d->requestReportStatus();
}

void WidgetController::reportRoom(QWidget* window, const QString& roomName, core::rooms::Id roomId)
{
    d->data.window = window;
    d->data.subjectName = roomName;
    d->data.roomId = roomId;
    d->requestReportStatus();
}

const ReportData& WidgetController::reportData() const
{
    return d->data;
}

// `step` completes the log line: "the check" gives "Report flow ended: its window closed before
// the check".
bool WidgetControllerPrivate::windowStillThere(const char* step)
{
    if (data.window)
        return true;
    qInfo().noquote() << "Report flow ended: its window closed before" << step;
    resetReportData();
    return false;
}

void WidgetControllerPrivate::requestReportStatus()
{
    if (!windowStillThere("the check"))
        return;
    // A room without a table id (a private room) would be reported as room 0: nobody's room.
    if (!userReport && data.roomId.tableId() == 0) {
        // Show first, reset second: showError() takes the window from the record and returns
        // silently without one.
        showError(QString());
        resetReportData();
        return;
    }
    ReportService* service = reportServiceOfCore();
    if (!service) {
        showError(QString());
        resetReportData();
        return;
    }
    duzi::base::Reply<Result>* reply
        = userReport ? service->checkUser(data.userId) : service->checkRoom(data.roomId);
    reply->subscribe(this, [this](duzi::base::Reply<Result>* answer) { onReportStatus(reportResultOf(answer)); });
}

// Continues after the service's check. Only Success leads on to the pages; the other outcomes show
// a message and end the flow.
void WidgetControllerPrivate::onReportStatus(const Result& result)
{
    switch (result.status) {
    case Status::Success:
        // Queued first, so the picture is taken before the reason page covers the window. If the
        // window has gone, the second call still runs and stops at its own check.
        QTimer::singleShot(0, this, [this] { grabScreenshot(); });
        QTimer::singleShot(0, this, [this] { showReasonPage(); });
        break;
    case Status::AlreadyReported:
        showAlreadyReported();
        resetReportData();
        break;
    default:
        showError(result.message);
        resetReportData();
        break;
    }
}

// Fills three fields: the pixmap for the screenshot page, and its JPEG bytes and file name for
// submitReport().
void WidgetControllerPrivate::grabScreenshot()
{
    if (!windowStillThere("the screenshot"))
        return;
    // The window's own screen: the application may have no active window by now.
    QWidget* top = data.window->window();
    QScreen* screen = top->screen() ? top->screen() : QGuiApplication::primaryScreen();
    // A width and height of -1 mean the whole window.
    QPixmap capture = screen ? screen->grabWindow(top->winId(), 0, 0, -1, -1) : QPixmap();
    // Some platforms give nothing for a window's id; the widget can still draw itself.
    if (capture.isNull())
        capture = top->grab();
    data.screenshot = capture;
    data.screenshotJpeg.clear();
    // The buffer writes straight into the record's byte array, so no copy is needed after the
    // save.
    QBuffer buffer(&data.screenshotJpeg);
    buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    data.screenshot.toImage().save(&buffer, "jpg", -1);
    buffer.close();
    // Named by the current time in milliseconds: 5000 would give "5000.jpg".
    data.screenshotFileName = QStringLiteral("%1.jpg").arg(QDateTime::currentMSecsSinceEpoch(), 0, 10);
}

// Opens the reason page at the start, after the screenshot page and on Back from the details. The
// chosen reason is restored from the record, and the screenshot is not taken again.
void WidgetControllerPrivate::showReasonPage()
{
    if (!windowStillThere("the reason page"))
        return;
    auto* page = new ReportWidget(data.subjectName, !userReport);
    if (data.reasonIndex >= 0)
        page->selectReason(data.reasonIndex);
    // Held by both lambdas: the first writes it while the page exists, the second reads it without
    // touching the page. This relies on finished() coming before the reply's answer.
    auto screenshotRequested = std::make_shared<bool>(false);
    // Read while the page is alive: it goes once closed.
    QObject::connect(page, &zez::LayeredWidget::finished, this, [this, page, screenshotRequested] {
        if (const auto reason = page->selectedReason()) {
            data.reason = reason->title;
            data.reasonIndex = reason->index;
        }
        *screenshotRequested = page->screenshotRequested();
    });
    page->showOver(data.window)->subscribe(this, [this, screenshotRequested](duzi::base::Reply<bool>* answer) {
        onReasonPageFinished(answer->value(), *screenshotRequested);
    });
}

// Acceptance wins over a screenshot request; a page closed with neither cancels the flow and drops
// the record.
void WidgetControllerPrivate::onReasonPageFinished(bool accepted, bool screenshotRequested)
{
    if (accepted)
        showTellMorePage();
    else if (screenshotRequested)
        showScreenshotPage();
    else
        resetReportData();
}

void WidgetControllerPrivate::showScreenshotPage()
{
    if (!windowStillThere("the screenshot page"))
        return;
    auto* page = new ScreenshotWidget(data.screenshot);
    // Sets the starting size, as a 1000 × 800 window gives 800 × 712; the watcher adjusts it on
    // later resizes. The page is the watcher's parent, so both go together.
    page->setFixedWidth(int(data.window->width() * WidgetWatcher::widthShare));
    page->setFixedHeight(int(data.window->height() * WidgetWatcher::heightShare));
    new WidgetWatcher(data.window, page, page);
    // However the screenshot page is closed, the reason page comes back.
    page->showOver(data.window)->subscribe(this, [this](duzi::base::Reply<bool>*) { showReasonPage(); });
}

void WidgetControllerPrivate::showTellMorePage()
{
    if (!windowStillThere("the details page"))
        return;
    auto* page = new TellMoreWidget(userReport);
    QObject::connect(page, &TellMoreWidget::termsClicked, this, &openTermsOfService);
    // Back and the text are copied out on finished(), as on the reason page, because the answer
    // carries only accepted or not.
    auto backRequested = std::make_shared<bool>(false);
    auto text = std::make_shared<QString>();
    QObject::connect(page, &zez::LayeredWidget::finished, this, [page, backRequested, text] {
        *backRequested = page->backRequested();
        *text = page->text();
    });
    page->showOver(data.window)->subscribe(this, [this, backRequested, text](duzi::base::Reply<bool>* answer) {
        onTellMoreFinished(answer->value(), *backRequested, *text);
    });
}

// Only an accepted page stores its text in the record; Back returns to the reasons without it.
void WidgetControllerPrivate::onTellMoreFinished(bool accepted, bool backRequested, const QString& text)
{
    if (accepted) {
        data.comments = text;
        submitReport();
    } else if (backRequested) {
        showReasonPage();
    }
    // Closed by the cross: the record stays for the next start.
}

// Sends the gathered record through the call for users or for rooms. The record stays until the
// reply, as the outcome page still needs its window.
void WidgetControllerPrivate::submitReport()
{
    if (!windowStillThere("the report"))
        return;
    ReportService* service = reportServiceOfCore();
    if (!service) {
        showError(QString());
        resetReportData();
        return;
    }
    duzi::base::Reply<Result>* reply = userReport
        ? service->sendUserReport(
            data.userId, data.reason, data.comments, data.screenshotFileName, data.screenshotJpeg)
        : service->sendRoomReport(
            data.roomId, data.reason, data.comments, data.screenshotFileName, data.screenshotJpeg);
    reply->subscribe(this, [this](duzi::base::Reply<Result>* answer) { onSubmitResult(reportResultOf(answer)); });
}

void WidgetControllerPrivate::onSubmitResult(const Result& result)
{
    if (result.status == Status::Success)
        showThankYouPage();
    else if (result.status == Status::AlreadyReported)
        showAlreadyReported();
    else
        showError(result.message);
    // Comes last because the pages above read the window from the record.
    resetReportData();
}

void WidgetControllerPrivate::showThankYouPage()
{
    // No reset here or in showError(): callers do that themselves once the page is up.
    if (!data.window)
        return;
    auto* page = new ThankYouWidget();
    QObject::connect(page, &ThankYouWidget::termsClicked, this, &openTermsOfService);
    page->showOver(data.window);
}

// Shared by the first check and the submission, since either may find an earlier report. It uses
// the error page with its own wording.
void WidgetControllerPrivate::showAlreadyReported()
{
    showError(userReport
            ? QCoreApplication::translate("Report", "You have already reported this user and our team is reviewing it.")
            : QCoreApplication::translate("Report", "You have already reported this room and our team is reviewing it."));
}

// An empty text, as from a reply without a value, is replaced by the general message.
void WidgetControllerPrivate::showError(const QString& text)
{
    if (!data.window)
        return;
    const QString shown = text.isEmpty()
        ? QCoreApplication::translate("General",
            "It looks like something went wrong on our end when trying to report.\nTry again in a few moments.")
        : text;
    auto* page = new ErrorWidget(shown);
    page->showOver(data.window);
}

// Replaces the whole record, window and screenshot included, so a final page must be shown before
// this.
void WidgetControllerPrivate::resetReportData()
{
    data = ReportData();
}

// Does nothing without a core or a router, as the address comes from the router.
void openTermsOfService()
{
    const core::Core* services = core::Core::instance();
    if (services && services->router())
        QDesktopServices::openUrl(services->router()->termsOfServiceUrl());
}

} // namespace ui::report
