/*
 * Keeps the child widgets and the state of MyStatusMessageWidget out of its public header, so code
 * that includes that header needs none of the types declared here. As a QObject the class can be
 * installed as an event filter, and it reaches the public widget through q.
 */
#pragma once

#include "ui/myuser/MyStatusMessageWidget.h"

#include <QColor>
#include <QObject>

class QHBoxLayout;
class QVBoxLayout;

namespace diduda {
class IconedButton;
class ScrollArea;
} // namespace diduda

namespace ui::controls {
class EmojiTextEdit;
} // namespace ui::controls

namespace ui::widgets {

class MyStatusMessageWidgetPrivate : public QObject
{
public:
    explicit MyStatusMessageWidgetPrivate(MyStatusMessageWidget* q);

    // Not owning: the widget holds this object in its unique_ptr and so outlives it.
    MyStatusMessageWidget* q = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    QWidget* contentRow = nullptr;
    QHBoxLayout* contentLayout = nullptr;
    QVBoxLayout* iconColumn = nullptr;
    diduda::IconedButton* icon = nullptr;
    ui::controls::EmojiTextEdit* editor = nullptr;
    diduda::ScrollArea* scrollArea = nullptr;
    QWidget* buttonRow = nullptr;
    diduda::IconedButton* acceptButton = nullptr;
    diduda::IconedButton* declineButton = nullptr;
    MyStatusMessageWidget::Mode mode = MyStatusMessageWidget::Status;
    bool inRoom = false;
    bool hovered = false;
    QColor background { 0xF4, 0xF4, 0xF4 };
    QString savedText;
    // The owner's newest text, offered while editing; shown once editing ends.
    QString pendingText;
    // A flag beside the text, since an empty text cannot by itself tell a cleared message from
    // none waiting.
    bool hasPending = false;

    bool highlighted() const;
    int iconVariant() const;
    void refreshLook();
    void click();
    void accept();
    void decline();
    void switchTo(MyStatusMessageWidget::Mode next);
    void applyText(const QString& text);
    void updateLayout();
    void updateHeight();
    void keepCursorVisible();
    void keepTextBesideTheBar();
    // The scroll bar showing or hiding moves the text's right edge.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui::widgets
