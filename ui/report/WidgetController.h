#pragma once

#include "core/rooms/Id.h"

#include <QObject>

#include <memory>

class QWidget;

namespace ui::report {

struct ReportData;
class WidgetControllerPrivate;

// The report-abuse flow over a room or conversation window: the service's check, a screenshot of
// the window, the reason and details pages, the report and its outcome. A controller reports
// users (`userReport`) or rooms, never both.
class WidgetController : public QObject
{
    Q_OBJECT

public:
    WidgetController(QObject* parent, bool userReport);
    ~WidgetController() override;

    void reportUser(QWidget* window, const QString& nickname, int userId);
    void reportRoom(QWidget* window, const QString& roomName, core::rooms::Id roomId);

    const ReportData& reportData() const;

private:
    std::unique_ptr<WidgetControllerPrivate> d;
};

// Opens the service's terms of service.
void openTermsOfService();

} // namespace ui::report
