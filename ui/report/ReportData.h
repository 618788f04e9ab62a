#pragma once

#include "core/rooms/Id.h"

#include <QByteArray>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace ui::report {

// What one report flow has gathered so far.
struct ReportData
{
    QString subjectName;
    QPixmap screenshot;
    int userId = 0;
    core::rooms::Id roomId;
    // The chosen reason's title as shown.
    QString reason;
    QString comments;
    // "<capture time in ms since the epoch>.jpg"
    QString screenshotFileName;
    QByteArray screenshotJpeg;
    int reasonIndex = -1;
    // The pages show over it and its window is captured; the flow ends if it goes meanwhile.
    QPointer<QWidget> window;
};

} // namespace ui::report
