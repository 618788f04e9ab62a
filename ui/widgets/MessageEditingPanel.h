#pragma once

#include "domain/chatlog/Mention.h"

#include <QVector>
#include <QWidget>

#include <memory>

namespace ui::widgets {

class MessageEditingPanelPrivate;

// The "Edit message" strip over an edit box: the message being edited, its mentions marked, and a
// button that gives the edit up.
class MessageEditingPanel : public QWidget
{
    Q_OBJECT

public:
    explicit MessageEditingPanel(QWidget* parent = nullptr);
    ~MessageEditingPanel() override;

    void setQuotedMessage(const QString& text, const QVector<brevont::domain::ExtractedMention>& mentions);
    void clearText();
    QString quotedText() const;
    void setFontSizeLevel(int level);
    int fontSizeLevel() const;

signals:
    void cancelButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<MessageEditingPanelPrivate> d;
};

// The chat font's size in pixels as a level: 12 → 0, 14 → 1, 15 → 2, 16 → 3, 18 → 4, 20 → 5, 24 → 6;
// any other size → 2.
int chatFontSizeLevel(int pixels);

} // namespace ui::widgets
