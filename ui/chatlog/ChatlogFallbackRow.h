#pragma once

#include "ui/chatlog/FontScale.h"

#include <QSize>
#include <QWidget>

#include <memory>

class QModelIndex;

namespace ui::chatlog {

// The plain line a row kind without its own row widget is shown as: the row's words, and for a
// failed own message its failure text with a RETRY action.
QString fallbackRowText(const QModelIndex& index);
QSize fallbackRowSize(const QString& text, bool failed, FontScale scale, int width);

class ChatlogFallbackRowWidgetPrivate;

class ChatlogFallbackRowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChatlogFallbackRowWidget(QWidget* parent = nullptr);
    ~ChatlogFallbackRowWidget() override;

    void setLocalId(int localId);
    int localId() const;
    void setFontScale(FontScale scale);
    void setText(const QString& text);
    QString text() const;
    void setActionFailed(bool failed, const QString& failedText);
    void setSelected(bool selected);
    bool isSelected() const;

signals:
    void retryRequested();
    // A left click outside the RETRY action.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ChatlogFallbackRowWidgetPrivate;
    std::unique_ptr<ChatlogFallbackRowWidgetPrivate> d;
};

} // namespace ui::chatlog
