#pragma once

#include "ui/report/ReportReasons.h"
#include "ui/zez/LayeredWidget.h"

#include <memory>
#include <optional>

namespace ui::report {

class ListItem;
class ReportWidgetPrivate;

// The report flow's first page: the subject, the nine reasons, the screenshot notice with its
// link, Cancel and Next. Accepted by Next; the link, Cancel and the cross reject it.
class ReportWidget : public zez::LayeredWidget
{
    Q_OBJECT

public:
    ReportWidget(const QString& subjectName, bool isRoom);
    ~ReportWidget() override;

    // Selects row `index` as a click would, which enables Next.
    void selectReason(int index);
    std::optional<ReasonItem> selectedReason() const;
    bool screenshotRequested() const;
    // The rows, in reason order.
    QVector<ListItem*> rows() const;

    bool closesOnOutsideClick() const override;
    bool handlesKeys() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ReportWidgetPrivate> d;
};

} // namespace ui::report
