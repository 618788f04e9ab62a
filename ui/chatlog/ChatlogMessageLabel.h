#pragma once

#include "ui/chatlog/MessageDocument.h"

#include <QTextBrowser>

#include <memory>

namespace ui::chatlog {

class ChatlogMessageLabelPrivate;

// Read-only text of a chat-log row: selectable with the mouse, links emit anchorClicked, the wheel
// scrolls the list instead of the label. Rows build the text in document() with MessageDocument.h.
class ChatlogMessageLabel : public QTextBrowser
{
public:
    explicit ChatlogMessageLabel(QWidget* parent = nullptr);
    ~ChatlogMessageLabel() override;

    // Clears the selection and keeps it cleared until the next mouse press on the label.
    void clearSelectionAndArm();
    QString selectedText() const;
    // People's words by default; the program's own lines take the row's direction.
    void setParagraphDirection(ParagraphDirection direction);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void updateCursor();

    std::unique_ptr<ChatlogMessageLabelPrivate> d;
    friend class ChatlogMessageLabelPrivate;
};

} // namespace ui::chatlog
