#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class WhisperLabelPrivate;

// The grey pill above a message being whispered: "/pattern" or "/whisper to name:", with a button
// that cancels the whisper. The text is shown as it is, never as markup.
class WhisperLabel : public QWidget
{
    Q_OBJECT

public:
    explicit WhisperLabel(QWidget* parent = nullptr);
    ~WhisperLabel() override;

    void setMaxTextLength(int length);
    int maxTextLength() const;
    // Cut at the maximum length.
    void setText(const QString& text);
    QString text() const;
    void clear();

signals:
    void clicked();
    void cancelButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<WhisperLabelPrivate> d;
};

} // namespace ui::widgets
