#pragma once

#include "ui/widgets/BaseUsernameWidget.h"

#include <memory>

namespace ui::widgets {

class StandardUsernameWidgetPrivate;

// A name as text in the caller's font and colour: a selectable label when the flags allow mouse
// selection, the widget library's text otherwise. The name is always plain text.
class StandardUsernameWidget : public BaseUsernameWidget
{
    Q_OBJECT

public:
    explicit StandardUsernameWidget(QWidget* parent = nullptr);
    ~StandardUsernameWidget() override;

    void setUsername(const QString& text) override;
    void setTextHeight(int height) override;
    void setTextInteractionFlags(Qt::TextInteractionFlags flags) override;
    void clearSelection() override;

    void applyFontAndColor(const QFont& font, const QColor& color);
    // The label or the plain text, whichever shows the name now.
    QWidget* textWidget() const;

    // The whole name's size, also while it is shown cut.
    QSize sizeHint() const override;

protected:
    // Given less than the whole name (a caller lets it give way), the selectable label shows the
    // name cut with an ellipsis and the whole name as its tool tip; the library's text fades.
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitLabel();
    void createTextWidget();

    std::unique_ptr<StandardUsernameWidgetPrivate> d;
};

} // namespace ui::widgets
