#pragma once

#include "ui/chatlog/FontScale.h"

#include <QDateTime>
#include <QSize>
#include <QWidget>

#include <memory>

namespace ui::chatlog {

// Measures of the day caption row; a scale outside 0..6 gives 0.
int timestampCaptionHeight(FontScale scale);
int timestampTopMargin(FontScale scale);
int timestampBottomMargin(FontScale scale);
QSize timestampRowSize(FontScale scale, int width);

// "Today", "Yesterday" or the date of a day, as the day caption shows it.
QString timestampCaptionText(const QDate& date, const QDate& today);

class TimestampMessageWidgetPrivate;

// The day caption centred between two thin lines.
class TimestampMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TimestampMessageWidget(QWidget* parent = nullptr);
    ~TimestampMessageWidget() override;

    void setLocalId(int localId);
    int localId() const;
    void setFontScale(FontScale scale);
    void setTime(const QDateTime& time);
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TimestampMessageWidgetPrivate;
    std::unique_ptr<TimestampMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
