#pragma once

// A taskbar manager for tests: records every count and flash it is asked for.

#include "ui/helpers/TaskbarManager.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

namespace testsupport {

class FakeTaskbarManager : public ui::TaskbarManager
{
public:
    using ui::TaskbarManager::TaskbarManager;

    void setOverlayCount(int count) override { counts << count; }
    void flash(QWidget* widget) override { flashes << QPointer<QWidget>(widget); }

    int shownCount() const { return counts.isEmpty() ? 0 : qMax(counts.last(), 0); }

    QVector<int> counts;
    QVector<QPointer<QWidget>> flashes;
};

} // namespace testsupport
