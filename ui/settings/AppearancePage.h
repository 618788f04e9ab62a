#pragma once

#include <QWidget>

#include <memory>

namespace ui::settings {

class AppearancePagePrivate;

// "APPEARANCE": a live chat-log preview over avatars, font size and group spacing, the contact
// list and window layouts, and the own chat text's colour. A view: setters show values and emit
// nothing; the signals report the user's clicks and slider steps.
class AppearancePage : public QWidget
{
    Q_OBJECT

public:
    // The chat-log values the defaults button stands for.
    AppearancePage(bool defaultAvatarsVisible, int defaultFontSize, int defaultSpacing);
    ~AppearancePage() override;

    void setChatlogAvatarsVisible(bool visible);
    void setChatlogFontSize(int fontSize);
    void setChatlogSpacing(int spacing);
    void setCompactMode(bool compact);
    void setMultiWindowMode(bool multiWindow);
    void setMyTextColorName(const QString& name);
    void setShowIncomingMessagesInBlack(bool black);
    // The whole chat text section, both its lines included.
    void setChatTextCustomizationVisible(bool visible);

    int chatlogFontSize() const;
    int chatlogSpacing() const;

signals:
    void useDefaultSettingsButtonClicked();
    void chatlogAvatarsVisibleChanged(bool value);
    void chatlogFontSizeChanged(int fontSize);
    void chatlogSpacingChanged(int spacing);
    void compactModeChanged(bool value);
    void multiWindowModeChanged(bool value);
    void myTextColorButtonClicked();
    void showIncomingMessagesInBlackChanged(bool value);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AppearancePagePrivate> d;
};

} // namespace ui::settings
