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

} // namespace ui::widgets
