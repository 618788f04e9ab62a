#pragma once

#include <QWidget>

namespace ui::widgets {

// The inner part of a user name widget: plain text or a big-spender name plate.
class BaseUsernameWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

public slots:
    virtual void setUsername(const QString& text) = 0;
    virtual void setTextHeight(int height) = 0;
    virtual void setTextInteractionFlags(Qt::TextInteractionFlags flags) = 0;
    virtual void clearSelection() = 0;
};

} // namespace ui::widgets
