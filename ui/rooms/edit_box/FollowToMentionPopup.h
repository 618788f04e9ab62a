#pragma once

#include <QWidget>

#include <memory>

namespace ui {

class FollowToMentionPopupPrivate;

// The dark pop-up over the room editor asking the user to follow the room before mentioning
// anyone, with a button that does so.
class FollowToMentionPopup : public QWidget
{
    Q_OBJECT

public:
    explicit FollowToMentionPopup(QWidget* parent = nullptr);
    ~FollowToMentionPopup() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QWidget* button() const;
    QString text() const;

signals:
    void joinRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<FollowToMentionPopupPrivate> d;
};

} // namespace ui
