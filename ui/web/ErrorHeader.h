#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

namespace diduda {
class IconedButton;
class PlainText;
} // namespace diduda

namespace ui::widgets::web {

// The band above a page whose load failed: a link to load it again and a close button. Closes
// itself 10 s after the last restart of its timer, counted while it can be seen, and is deleted
// when closed.
class ErrorHeader : public QWidget
{
public:
    explicit ErrorHeader(QWidget* parent = nullptr);

    // Starts the 10 s to closing again; a band that is not on screen starts them when it shows.
    void restartCloseTimer();
    QTimer* closeTimer() { return &closeTimer_; }
    diduda::PlainText* label() const { return label_; }
    diduda::IconedButton* closeButton() const { return closeButton_; }

    // The label's text: any of its links asks for the page again.
    static QString text();

    // Called for a link of the label (the header has no signals of its own).
    void setReloadHandler(std::function<void()> handler) { reload_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // On screen: shown, in a window that is not minimised.
    bool seen() const;
    void countWhileSeen();

    QTimer closeTimer_;
    // Asked to close in 10 s: the count runs only while the band is shown.
    bool closing_ = false;
    diduda::PlainText* label_ = nullptr;
    diduda::IconedButton* closeButton_ = nullptr;
    std::function<void()> reload_;
};

} // namespace ui::widgets::web
