#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

namespace ui::report {

class ReasonPopupPrivate;

// The dark box that explains a report reason: one white, word-wrapped text.
class ReasonPopup : public QWidget
{
    Q_OBJECT

public:
    ReasonPopup(const QString& text, QWidget* parent = nullptr);
    ~ReasonPopup() override;

    // The frame that hosts the box takes the same colour.
    static QColor backgroundColor();
    QString text() const;

private:
    std::unique_ptr<ReasonPopupPrivate> d;
};

} // namespace ui::report
