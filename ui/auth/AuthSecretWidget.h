#pragma once

#include <QWidget>

#include <memory>

namespace ui::auth {

class AuthSecretWidgetPrivate;

// The secret question of the account, asked by the service before it completes a log-in; shown in
// the loading page's slide-in panel.
class AuthSecretWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AuthSecretWidget(QWidget* parent = nullptr);
    ~AuthSecretWidget() override;

    // A non-empty question also puts the keyboard into the answer field.
    void setQuestion(const QString& question);
    QString question() const;
    // The service refused the last answer: bubble, red border, focus on the answer.
    void showIncorrectAnswer();
    void resetInputState();
    void clearAnswer();

signals:
    void secretQuestionAnswered(const QString& text);
    void secretQuestionCancelled();
    void invalidAnswerLinkActivated();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class AuthSecretWidgetPrivate;
    std::unique_ptr<AuthSecretWidgetPrivate> d;
};

} // namespace ui::auth
