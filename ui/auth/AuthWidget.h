#pragma once

#include <QWidget>

#include <memory>

namespace ui::auth {

class AuthWidgetPrivate;

// What the sign-in window shows: the blue background with its picture over a two-page stack, the
// sign-in pages (0) and the loading page (1).
class AuthWidget : public QWidget
{
    Q_OBJECT

public:
    AuthWidget(QWidget* signInPages, QWidget* loadingPage, QWidget* parent = nullptr);
    ~AuthWidget() override;

    // A loading page given later (made on the first log-in) takes page 1; a second one is ignored.
    void setLoadingPage(QWidget* loadingPage);
    // 0 the sign-in pages, 1 the loading page; another value is kept but shows nothing new.
    void setPage(int page);
    int page() const;

signals:
    // The developer's quit keys, Ctrl+Shift+Alt+Q.
    void exitOnKeySequence();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class AuthWidgetPrivate;
    std::unique_ptr<AuthWidgetPrivate> d;
};

} // namespace ui::auth
