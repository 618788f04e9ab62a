#pragma once

#include "domain/BigSpenderTier.h"
#include "domain/gateway/MessageIds.h"
#include "ui/chatlog/FontScale.h"
#include "ui/chatlog/SenderRowWidget.h"

#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <memory>

namespace ui::chatlog {

// The size of a deleted message's row; a grouped row is measured with the time it shows while hovered.
QSize deletedRowSize(const QString& text, const QString& timeText, bool avatarHidden, bool grouped,
    FontScale scale, int width);

class DeletedMessageWidgetPrivate;

// Row of a deleted message: avatar, name line with the time, and a one-line notice.
class DeletedMessageWidget : public SenderRowWidget
{
    Q_OBJECT

public:
    explicit DeletedMessageWidget(QWidget* parent = nullptr);
    ~DeletedMessageWidget() override;

    void setLocalId(int localId);
    int localId() const;
    void setFontScale(FontScale scale);
    void setTime(const QString& text, const QString& toolTip);
    void setText(const QString& text);
    void setAvatarHidden(bool hidden);
    void setGroupedWithPrevious(bool grouped);
    void setSelected(bool selected);

signals:
    void selectionChanged(brevont::domain::ClientMessageId messageId, const QString& selectedText);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class DeletedMessageWidgetPrivate;
    std::unique_ptr<DeletedMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
