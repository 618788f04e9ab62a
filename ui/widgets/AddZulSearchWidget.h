#pragma once

#include "diduda/BaseButton.h"

#include <memory>

namespace ui::widgets {

class AddZulSearchWidgetPrivate;

// The rounded nickname box of the add-contact window, with a magnifier at its right end: reports
// every change of the text, and Return or a click on the magnifier as a request to search.
class AddZulSearchWidget : public diduda::BaseButton
{
    Q_OBJECT

public:
    explicit AddZulSearchWidget(QWidget* parent = nullptr);
    ~AddZulSearchWidget() override;

    void setMaxLength(int length);
    void setPlaceholderText(const QString& text);
    QString text() const;
    // Where the magnifier is drawn.
    QRect iconRect() const;

signals:
    void editTextChanged(QString text);
    void returnPressed();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void updateState(const diduda::ButtonState& state) override;

private:
    std::unique_ptr<AddZulSearchWidgetPrivate> d;
};

} // namespace ui::widgets
