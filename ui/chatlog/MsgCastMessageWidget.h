#pragma once

#include "ui/chatlog/ChatlogRoles.h"

#include <QPixmap>
#include <QUrl>
#include <QVector>
#include <QWidget>

#include <memory>

namespace ui::chatlog {

// Height of a message-cast row for a width; the avatar does not enter it.
QSize msgCastRowSize(const QString& text, bool hasButtons, bool avatarHidden, int fontScale, int width);

class MsgCastMessageWidgetPrivate;

// A message from the service: avatar, red sender name with the time, an HTML body and a row of
// buttons, each with its own address.
class MsgCastMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MsgCastMessageWidget(QWidget* parent = nullptr);
    ~MsgCastMessageWidget() override;

    void setLocalId(int localId);
    int localId() const;
    void setAvatarHidden(bool hidden);
    void setFontScale(int scale);
    void setAvatar(const QPixmap& avatar);
    void setUsername(const QString& name);
    void setTime(const QString& text, const QString& toolTip);
    void setText(const QString& html);
    void setButtons(const QVector<MsgCastMessageButtonData>& buttons);
    void setSelected(bool selected);

signals:
    void linkClicked(const QUrl& url);
    void buttonClicked(const QUrl& url, bool sson);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateContentHeight();

    friend class MsgCastMessageWidgetPrivate;
    std::unique_ptr<MsgCastMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
