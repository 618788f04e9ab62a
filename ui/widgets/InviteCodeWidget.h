#pragma once

#include <QWidget>

namespace ui::widgets {

class InviteCodeWidgetPrivate;

// The invite-link box: a heading, the link (or "Generating link" with a spinner) and a copy button.
// Kind 0 invites to the service, kind 1 to the room.
class InviteCodeWidget : public QWidget
{
    Q_OBJECT

public:
    InviteCodeWidget(QWidget* parent, int kind);

    void setLink(const QString& link);
    // 1: the button reads "Copied" and ignores clicks; 0: "Copy Link" again.
    void setState(int state);
    int state() const;
    QString shownLink() const;

signals:
    void copyLinkClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    InviteCodeWidgetPrivate* d;
};

} // namespace ui::widgets
