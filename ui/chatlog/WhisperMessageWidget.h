#pragma once

#include "domain/gateway/MessageIds.h"
#include "ui/chatlog/FontScale.h"

#include <QPixmap>
#include <QSize>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace ui::chatlog {

// What the height of a whisper row depends on; the recipients line and the time do not enter it.
struct WhisperRowData
{
    QString text;
    QString targetText;
    QString timeText;
    bool avatarHidden = false;
    FontScale fontScale = defaultFontScale;
    int width = 0;
};

QSize whisperRowSize(const WhisperRowData& data);

class WhisperMessageWidgetPrivate;

// A private message inside a room, on a tinted background: avatar, recipients line with the whisper
// icon and the time, and the text.
class WhisperMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WhisperMessageWidget(QWidget* parent = nullptr);
    ~WhisperMessageWidget() override;

    void setFontScale(FontScale scale);
    void setTargetText(const QString& text);
    void setText(const QString& text);
    void setTime(const QString& text, const QString& toolTip);
    void setAvatar(const QPixmap& avatar);
    void setAvatarHidden(bool hidden);
    void setLocalId(int localId);
    int localId() const;
    void setSelected(bool selected);

signals:
    void selectionChanged(brevont::domain::ClientMessageId messageId, const QString& selectedText);
    void linkClicked(const QUrl& url);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class WhisperMessageWidgetPrivate;
    std::unique_ptr<WhisperMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
