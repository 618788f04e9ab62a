#pragma once

#include "ui/report/ReportReasons.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace diduda {
class Popup;
class RadioButton;
} // namespace diduda

namespace ui::widgets {
class PixmapWidget;
} // namespace ui::widgets

namespace ui::report {

class ReasonPopup;

// One reason row: a radio button and a warning icon whose description shows in a pop-up once
// the pointer rests on it for a second.
class ListItem : public QWidget
{
    Q_OBJECT

public:
    explicit ListItem(QWidget* parent = nullptr);
    ~ListItem() override;

    void setReason(const ReasonItem& reason);
    ReasonItem reason() const { return { title_, description_, index_ }; }
    diduda::RadioButton* radioButton() const { return radio_; }
    widgets::PixmapWidget* warningIcon() const { return icon_; }
    // The description pop-up while it shows; null otherwise.
    diduda::Popup* descriptionPopup() const { return popup_; }

    void showDescriptionPopup();
    void hideDescriptionPopup();

    static constexpr int showDelayMs = 1000;
    static constexpr int hideDelayMs = 400;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString title_;
    QString description_;
    int index_ = -1;
    diduda::RadioButton* radio_ = nullptr;
    widgets::PixmapWidget* icon_ = nullptr;
    QPointer<diduda::Popup> popup_;
    QPointer<ReasonPopup> popupContent_;
    QTimer showTimer_;
    QTimer hideTimer_;
};

} // namespace ui::report
