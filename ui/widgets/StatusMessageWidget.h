#pragma once

#include <QWidget>

#include <memory>

namespace diduda {
class PlainText;
} // namespace diduda

namespace ui::widgets {

class StatusMessageWidgetPrivate;

// A presence dot followed by the first line of a status text, its links coloured and marked with a
// small picture.
class StatusMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StatusMessageWidget(QWidget* parent = nullptr);
    ~StatusMessageWidget() override;

    void setStatus(int presence);
    void setMessage(const QString& text, const QString& linkPicturePath, const QSize& linkPictureSize);
    QString message() const;
    // Takes effect at the next message.
    void setLinkColor(const QColor& color);
    void setEmojiSize(int size);
    void setTextColor(const QColor& color);
    void setTextFont(const QFont& font);
    void setBackgroundColor(const QColor& color);
    void setLayoutContentsMargins(const QMargins& margins);
    void setLayoutSpacing(int spacing);
    diduda::PlainText* textLabel() const;

    QSize sizeHint() const override;

signals:
    void linkActivated(const QString& url);

private:
    std::unique_ptr<StatusMessageWidgetPrivate> d;
};

} // namespace ui::widgets
