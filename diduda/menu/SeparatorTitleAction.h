/*
 * Declares the titled separator and its frame, whose label and layout are open so that the action
 * can restyle them.
 */
#pragma once

#include "diduda/menu/IItemMenu.h"

#include <QFrame>
#include <QMargins>
#include <QPointer>

class QHBoxLayout;

namespace diduda {
class PlainText;
}

namespace diduda::menu {

// A separator that shows a title instead of a line.
class SeparatorTitleAction : public IItemMenu
{
    Q_OBJECT

public:
    class Frame;

    SeparatorTitleAction(const QString& title, QObject* parent);
    ~SeparatorTitleAction() override;

    void setContentsMargins(const QMargins& margins);
    void setFont(const QFont& font);
    void setTextColor(const QColor& color);

private:
    // Becomes null when the widget is deleted before the action.
    QPointer<Frame> frame_;
};

class SeparatorTitleAction::Frame : public QFrame
{
public:
    explicit Frame(const QString& title);

    // Created without a parent; the frame owns it once it is in the layout.
    PlainText* title = nullptr;
    // Hides QWidget::layout() within this class, so the plain name means this member.
    QHBoxLayout* layout = nullptr;
};

class ModernSeparatorTitleAction : public SeparatorTitleAction
{
    Q_OBJECT

public:
    ModernSeparatorTitleAction(const QString& title, QObject* parent);
};

} // namespace diduda::menu
