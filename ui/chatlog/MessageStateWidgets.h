#pragma once

#include "ui/chatlog/FontScale.h"

#include <QWidget>

#include <memory>

namespace ui::chatlog {

// Light grey area with a three-dot spinner where a picture or animation is still being fetched; its
// owner sizes it.
class ImageLoadingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageLoadingWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class MessageErrorWidgetPrivate;

// Notice under an own message whose sending failed: an error icon and "RETRY", at the right edge.
class MessageErrorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MessageErrorWidget(QWidget* parent = nullptr);
    ~MessageErrorWidget() override;

    void setFontScale(FontScale scale);
    // Rows leave the error text empty.
    void setText(const QString& text);

signals:
    void retryRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class MessageErrorWidgetPrivate;
    std::unique_ptr<MessageErrorWidgetPrivate> d;
};

class InappropriateMessageWidgetPrivate;

// "Message hidden for safety" with a "Show Anyway" or "Hide" link and a flag icon whose hover explains
// why the message is hidden.
class InappropriateMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InappropriateMessageWidget(QWidget* parent = nullptr);
    ~InappropriateMessageWidget() override;

    void setTextShown(bool shown);
    void setFontScale(FontScale scale);

    // The notice of a text state (0 hidden, 1 shown) without its link tags; rows measure it.
    static QString plainText(int textShown);
    // Width the notice may take in a widget of that width.
    static int textWidthFor(int widgetWidth);

signals:
    void showTextRequested();
    void hideTextRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class InappropriateMessageWidgetPrivate;
    std::unique_ptr<InappropriateMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
