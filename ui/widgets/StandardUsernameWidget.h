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

    QSize sizeHint() const override;

private:
    void createTextWidget();

    std::unique_ptr<StandardUsernameWidgetPrivate> d;
};

} // namespace ui::widgets
