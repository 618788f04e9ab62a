#pragma once

#include "ui/zez/LayeredWidget.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace ui::controls {
class EmojiTextEdit;
} // namespace ui::controls

namespace ui::report {

// The rounded frame round the details editor and its counter; its colours show focus and hover.
class Frame : public QWidget
{
    Q_OBJECT

public:
    explicit Frame(QWidget* parent = nullptr);

    void setBackgroundColor(const QColor& color);
    void setBorderColor(const QColor& color);
    QColor backgroundColor() const { return background_; }
    QColor borderColor() const { return border_; }
    QVBoxLayout* frameLayout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* layout_ = nullptr;
    QColor background_;
    QColor border_;
};

class TellMoreWidgetPrivate;

// The report flow's details page: up to 250 letters, digits and white space, a counter, the
// terms link, Back and Submit. Accepted by Submit; Back and the cross reject it.
class TellMoreWidget : public zez::LayeredWidget
{
    Q_OBJECT

public:
    explicit TellMoreWidget(bool userReport);
    ~TellMoreWidget() override;

    QString text() const;
    bool backRequested() const;
    controls::EmojiTextEdit* editor() const;
    Frame* frame() const;

    static constexpr int maxTextLength = 250;

    bool closesOnOutsideClick() const override;
    bool handlesKeys() const override;

signals:
    void termsClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<TellMoreWidgetPrivate> d;
};

} // namespace ui::report
