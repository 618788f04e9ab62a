#pragma once

#include <QWidget>

class QLabel;

namespace diduda {
class FlatButton;
} // namespace diduda

namespace ui::widgets {

class LinkGeneratingWidget;

// The rounded field of an invite link: "Generating link" with a spinner until the link comes, then
// the link and its copy button. A press on the link marks it as selected (light blue) and takes
// the keyboard focus; state 1 is the copied look (green button that ignores clicks). A link wider
// than the room left of the button ends in an ellipsis, the whole of it in the tool tip.
class LinkField : public QWidget
{
    Q_OBJECT

public:
    explicit LinkField(QWidget* parent = nullptr);

    void setLink(const QString& link);
    void setState(int state);
    int state() const { return state_; }
    bool isReady() const { return ready_; }
    // The light-blue mark on the link.
    bool isHighlighted() const;

    diduda::FlatButton* copyButton() const { return copyButton_; }
    QLabel* label() const { return label_; }
    LinkGeneratingWidget* spinner() const { return spinner_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showLink();

    LinkGeneratingWidget* spinner_ = nullptr;
    diduda::FlatButton* copyButton_ = nullptr;
    QLabel* label_ = nullptr;
    QString link_;
    int state_ = 0;
    bool ready_ = false;
};

} // namespace ui::widgets
