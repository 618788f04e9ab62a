#pragma once

#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/FontScale.h"

#include <QPixmap>
#include <QUrl>
#include <QWidget>

#include <memory>

class QTextDocument;

namespace ui::chatlog {

// What a system row's size depends on.
struct SystemRowData
{
    QString text;
    // Empty when the row has no button.
    QString buttonText;
    FontScale fontScale = FontScale(2);
    int width = 0;
};

QSize systemRowSize(const SystemRowData& data);
// A null picture for a type outside the icon table.
QPixmap systemIconPixmap(SystemMessageIconType type, FontScale scale);
// Width of the text on one line in the system text font.
int systemTextWidth(const QString& text, FontScale scale);
// Room left for the text and the button in a row of that width.
int systemTextAvailableWidth(int width, FontScale scale);
void fillSystemDocument(QTextDocument* document, const QString& text, FontScale scale);

class SystemMessageWidgetPrivate;

// A notice of the service or the room: an icon, one line of text that may hold links, and an optional
// button beside the text or, when there is no room, under it.
class SystemMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SystemMessageWidget(QWidget* parent = nullptr);
    ~SystemMessageWidget() override;

    void setLocalId(int localId);
    int localId() const;
    void setFontScale(FontScale scale);
    void setIcon(SystemMessageIconType type);
    void setText(const QString& text);
    void setButtonText(const QString& text);
    void setBackgroundStyle(MessageBackgroundStyle style);
    void setSelected(bool selected);

signals:
    void buttonClicked();
    void linkClicked(const QUrl& url);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class SystemMessageWidgetPrivate;
    std::unique_ptr<SystemMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
