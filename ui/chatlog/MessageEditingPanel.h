#pragma once

#include "domain/chatlog/Mention.h"

#include <QVector>
#include <QWidget>

#include <memory>

namespace ui::widgets {

class MessageEditingPanelPrivate;

// The "Edit message" strip over an edit box: the message being edited, drawn as the chat log draws
// it, and a button that gives the edit up. Shared by room and private-message windows.
class MessageEditingPanel : public QWidget
{
    Q_OBJECT

public:
    explicit MessageEditingPanel(QWidget* parent = nullptr);
    ~MessageEditingPanel() override;

    // The edited message with its marked ranges (mentions); none from private conversations.
    void setText(const QString& text, const QVector<brevont::domain::ExtractedMention>& ranges);
    void clearText();
    QString quotedText() const;
    void setFontSizeLevel(int level);
    int fontSizeLevel() const;

signals:
    void cancelButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<MessageEditingPanelPrivate> d;
};

// The panel's metrics by chat font size level (0..6), scaled for the screen; a level outside
// that range gives 0 and invalid sizes.
int editingPanelRowHeight(int level);
QSize editingPanelCloseButtonSize(int level);
QSize editingPanelIconSize(int level);

} // namespace ui::widgets
