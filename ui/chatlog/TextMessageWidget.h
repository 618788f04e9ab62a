#pragma once

#include "domain/BigSpenderTier.h"
#include "domain/chatlog/Mention.h"
#include "domain/gateway/MessageIds.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/FontScale.h"
#include "ui/chatlog/SenderRowWidget.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QUrl>
#include <QVector>
#include <QWidget>

#include <memory>

namespace ui::chatlog {

// What the height of a text row depends on, filled from the row's roles; no widget needed.
struct MessageRowData
{
    QString text;
    // Shown at the end of a grouped row while hovered, so it is measured there too.
    QString timeText;
    bool avatarHidden = false;
    bool grouped = false;
    bool edited = false;
    bool flagged = false;
    bool revealed = false;
    bool actionFailed = false;
    bool hasUrlPreview = false;
    QString urlPreviewFaviconUrl;
    QString urlPreviewSiteName;
    QString urlPreviewTitle;
    QString urlPreviewDescription;
    FontScale fontScale = defaultFontScale;
    int width = 0;
};

// The size a text row takes at data.width; the same numbers as the row's own layout.
QSize computeTextMessageHeight(const MessageRowData& data);

// Width of the failure strip beside a failed message at a scale: room for the longest failure text
// and "RETRY", at least dpiScaledX(170).
int messageErrorStripWidth(FontScale scale);

// "(edited)", the time, or both, as a row ends its text; empty when it shows neither.
QString messageFinalText(bool edited, bool hovered, bool grouped, const QString& timeText);

// Lets the rows' selectionChanged carry a message id through queued connections and signal spies.
void registerClientMessageIdType();

class TextMessageWidgetPrivate;

// Row of a text message: avatar, name line with the time, the text with an optional failure strip,
// a notice for flagged text and a link preview.
class TextMessageWidget : public SenderRowWidget
{
    Q_OBJECT

public:
    explicit TextMessageWidget(QWidget* parent = nullptr);
    ~TextMessageWidget() override;

    void setFontScale(FontScale scale);
    void setText(const QString& text);
    void setMentions(const QVector<brevont::domain::ExtractedMention>& mentions);
    void setTextColor(const QColor& color);
    void setTime(const QString& text, const QString& toolTip);
    void setBackgroundStyle(MessageBackgroundStyle style);
    void setHighlightWords(bool highlight);
    void setAvatarHidden(bool hidden);
    void setGroupedWithPrevious(bool grouped);
    void setLocalId(int localId);
    void setActionFailed(bool failed);
    void setActionFailedText(const QString& text);
    void setFlagged(bool flagged);
    void setTextVisible(bool visible);
    void setEdited(bool edited);
    void setHasUrlPreview(bool hasPreview);
    void setUrlPreview(const QUrl& url, const QString& faviconUrl, const QString& siteName,
        const QString& title, const QString& description);
    void clearUrlPreview();

    void setSelected(bool selected);
    int localId() const;
    QSize avatarSize() const;

signals:
    void selectionChanged(brevont::domain::ClientMessageId messageId, const QString& selectedText);
    void linkClicked(const QUrl& url);
    void showTextRequested();
    void hideTextRequested();
    void retryRequested();

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TextMessageWidgetPrivate;
    std::unique_ptr<TextMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
