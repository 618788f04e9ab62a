#pragma once

#include "ui/chatlog/TextMessageWidget.h"

#include <QObject>
#include <QPixmap>

class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::chatlog {

class AvatarWidget;
class ChatlogMessageLabel;
class InappropriateMessageWidget;
class MessageErrorWidget;
class UrlPreviewWidget;
class UsernameWidget;

class TextMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit TextMessageWidgetPrivate(TextMessageWidget* q);

    static TextMessageWidgetPrivate* get(TextMessageWidget* row) { return row->d.get(); }

    void setUpLayout();
    void applyMargins();
    void applyNameGap();
    void rebuildDocument();
    void rewriteFinalText();
    // Within a fill the text is built once, at its end, rather than once per setter.
    void beginFill();
    void endFill();
    void updateMenuButton();
    void updateAvatarVisibility();
    void updatePreviewVisibility();
    UrlPreviewWidget* ensurePreview();
    void fitPreview(int rowWidth);

    TextMessageWidget* q;
    AvatarWidget* avatar = nullptr;
    UsernameWidget* username = nullptr;
    diduda::PlainText* timeLabel = nullptr;
    QHBoxLayout* messageLine = nullptr;
    ChatlogMessageLabel* label = nullptr;
    QHBoxLayout* errorBox = nullptr;
    MessageErrorWidget* errorWidget = nullptr;
    QHBoxLayout* previewBox = nullptr;
    UrlPreviewWidget* urlPreview = nullptr;
    QHBoxLayout* flaggedBox = nullptr;
    InappropriateMessageWidget* flaggedNotice = nullptr;
    diduda::FlatButton* menuButton = nullptr;
    QSpacerItem* nameSpacer = nullptr;
    QVBoxLayout* column = nullptr;
    QHBoxLayout* root = nullptr;
    int localId = -1;
    QString text;
    QColor textColor;
    QString timeText;
    bool edited = false;
    bool highlightWords = true;
    MessageBackgroundStyle backgroundStyle = MessageBackgroundStyle::None;
    QVector<brevont::domain::ExtractedMention> mentions;
    bool flagged = false;
    bool textVisible = false;
    bool hasUrlPreview = false;
    QString previewFaviconUrl;
    QString previewSiteName;
    QString previewTitle;
    QString previewDescription;
    FontScale fontScale = defaultFontScale;
    bool hovered = false;
    bool avatarHidden = false;
    bool grouped = false;
    bool selected = false;
    QPixmap highlightIcon;
    int fillDepth = 0;
    bool documentPending = false;
    bool finalTextPending = false;
};

// Holds a row's text edits for the length of one fill.
class TextRowFill
{
public:
    explicit TextRowFill(TextMessageWidget* row)
        : row_(TextMessageWidgetPrivate::get(row))
    {
        row_->beginFill();
    }
    ~TextRowFill() { row_->endFill(); }
    TextRowFill(const TextRowFill&) = delete;
    TextRowFill& operator=(const TextRowFill&) = delete;

private:
    TextMessageWidgetPrivate* row_;
};

} // namespace ui::chatlog
