#pragma once

#include "domain/settings/UserDefaultOnlineStatus.h"

#include <QMetaType>
#include <QWidget>

#include <memory>

namespace ui::settings {

class GeneralPagePrivate;

// "GENERAL": start with the system, away after inactivity, automatic log-in, the 2-step
// verification block, language, microphone hotkey, default status and start page. Setters show a
// value; the combo boxes and radio buttons report the user's choices only, the three switches
// report every change of their state (also one a setter makes).
class GeneralPage : public QWidget
{
    Q_OBJECT

public:
    // The section is placed into the page and re-parented to it.
    explicit GeneralPage(QWidget* twoStepVerificationSection);
    ~GeneralPage() override;

    void addLanguage(const QString& text, const QString& secondText, int id);
    void setDefaultOnlineStatus(brevont::domain::UserDefaultOnlineStatus status);
    void setLanguage(int id);
    void setMicHotkey(int key);
    void setAutostart(bool enabled);
    void setMyStatusAwayAfterInactivity(bool enabled);
    void setAutologin(bool enabled);
    // False where automatic log-in cannot happen (a local configuration file is in use): the
    // switch shows off and greyed, with the reason beside it and in its tool tip.
    void setAutologinAvailable(bool available);
    bool isAutologinAvailable() const;
    // A type without a radio button changes nothing.
    void setStartPageType(brevont::domain::StartPageType type);

signals:
    void defaultOnlineStatusChanged(int id);
    void autostartChanged(bool enabled);
    void myStatusAwayAfterInactivityChanged(bool enabled);
    void autologinChanged(bool enabled);
    void languageChanged(int id);
    void startPageTypeChanged(brevont::domain::StartPageType type);
    void micHotkeyChanged(Qt::Modifier key);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<GeneralPagePrivate> d;
};

} // namespace ui::settings

Q_DECLARE_METATYPE(brevont::domain::UserDefaultOnlineStatus)
Q_DECLARE_METATYPE(brevont::domain::StartPageType)
