#pragma once

#include "diduda/EditEventListener.h"
#include "diduda/base/StateColors.h"

#include <QLineEdit>

#include <memory>

namespace diduda {

class LineEditPrivate;

// The single-line input: a frameless line edit over its own rounded border and fill, whose
// colours follow focus, hover and enablement; the program's context menu; the edit commands
// while it has focus.
class LineEdit : public QLineEdit, public EditEventListener
{
    Q_OBJECT

public:
    explicit LineEdit(QWidget* parent = nullptr);
    explicit LineEdit(const QString& text, QWidget* parent = nullptr);
    ~LineEdit() override;

    void setBorderColors(const StateColors& colors);
    StateColors borderColors() const;
    void setFocusedBorderColors(const StateColors& colors);
    StateColors focusedBorderColors() const;
    void setBackgroundColors(const StateColors& colors);
    StateColors backgroundColors() const;
    void setFocusedBackgroundColors(const StateColors& colors);
    StateColors focusedBackgroundColors() const;
    void setTextColors(const StateColors& colors);
    StateColors textColors() const;
    void setPlaceholderColors(const StateColors& colors);
    StateColors placeholderColors() const;
    void setBorderVisible(bool visible);
    bool isBorderVisible() const;
    void setBorderRadius(qreal radius);
    qreal borderRadius() const;
    void setVariant(int variant);
    int variant() const;

    // A masked text (a password's dots) has no direction of its own: it starts at the edge the
    // field reads from, as a typed word would. These hide the line edit's own two setters so the
    // field can place it again when its direction changes.
    void setEchoMode(EchoMode mode);
    void setAlignment(Qt::Alignment alignment);

    void onEditCommand(const EditCommand& command) override;

signals:
    void focusLost();
    void mousePressed();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::unique_ptr<LineEditPrivate> d;
};

} // namespace diduda
