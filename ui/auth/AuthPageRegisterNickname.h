#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

namespace diduda::animation {
class Animation;
} // namespace diduda::animation

namespace ui::auth {

class AuthPageRegisterNicknamePrivate;

// The last page of every sign-up: a nickname (typed or picked from the suggestions), its rules, the
// agreements and Next. It judges nothing: the page controller checks every change and drives it.
class AuthPageRegisterNickname : public QWidget
{
    Q_OBJECT

public:
    explicit AuthPageRegisterNickname(QWidget* parent = nullptr);
    ~AuthPageRegisterNickname() override;

    QString nickname() const;
    // True also while the box is not shown (agreements hidden, or the page itself).
    bool isAgeAccepted() const;
    bool isNotificationsAccepted() const;
    void setNextEnabled(bool enabled);
    // The tick in the box: the nickname is free to take (whatever the age box says).
    void setNicknameAvailable(bool available);
    void setAgreementsVisible(bool visible);
    void setNicknameMaxLength(int length);
    void setSuggestions(const QStringList& suggestions);
    void setSigningUp(bool busy);
    void setLengthRuleValid(bool valid);
    void setCharactersRuleValid(bool valid);
    void setSpinnerAnimation(std::shared_ptr<diduda::animation::Animation> animation);
    void showError(const QString& message);
    void markNicknameInvalid();
    // Ready for another sign-up; Next and the tick stay as they are.
    void reset();

signals:
    void backRequested();
    void nicknameChanged(const QString& nickname);
    void accepted(const QString& nickname);
    void ageAcceptedChanged();
    void termsRequested();
    void privacyRequested();

protected:
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class AuthPageRegisterNicknamePrivate;
    std::unique_ptr<AuthPageRegisterNicknamePrivate> d;
};

} // namespace ui::auth
