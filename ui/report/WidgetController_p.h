/*
 * Declares the state and steps of the report flow, one method to show or start each step and,
 * where an answer matters, one to receive it.
 */
#pragma once

#include "domain/report/ReportService.h"
#include "ui/report/ReportData.h"

#include <QObject>

namespace ui::report {

class ReportWidget;
class TellMoreWidget;
class WidgetController;

class WidgetControllerPrivate : public QObject
{
public:
    // WidgetController::reportData() returns this by reference, so a holder sees it change as the
    // flow goes on and empty on a reset.
    ReportData data;
    bool userReport = false;
    WidgetController* q = nullptr;

    void requestReportStatus();
    void onReportStatus(const brevont::domain::report::Result& result);
    void grabScreenshot();
    void showReasonPage();
    void onReasonPageFinished(bool accepted, bool screenshotRequested);
    void showScreenshotPage();
    void showTellMorePage();
    void onTellMoreFinished(bool accepted, bool backRequested, const QString& text);
    void submitReport();
    void onSubmitResult(const brevont::domain::report::Result& result);
    void showThankYouPage();
    void showAlreadyReported();
    void showError(const QString& text);
    void resetReportData();

    // False (and the flow ended) when the window went meanwhile.
    bool windowStillThere(const char* step);
};

} // namespace ui::report
