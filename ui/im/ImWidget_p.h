/*
 * Declares the state behind a conversation widget: its pages, the screens that can take their
 * place, the editor and two places for ads.
 */
#pragma once

#include <QObject>
#include <QPointer>

class QHBoxLayout;
class QScrollArea;
class QStackedWidget;
class QWidget;

namespace diduda {
class AnimatedStackedWidget;
class Separator;
} // namespace diduda
namespace ui::ads {
class AdsNotifierComponent;
class ViewWidget;
} // namespace ui::ads
namespace ui::im {

class ImWidget;
class ImProfileWidget;

class ImWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ImWidgetPrivate(ImWidget* owner);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Takes the tracking pointer by reference together with its container, so one method can serve
    // several screens and repoint the member itself. hideScreen has the same form.
    void showScreen(QPointer<QWidget>& tracked, QWidget* container, QWidget* screen);
    void replaceWelcomeScreen(QWidget* card);
    void hideScreen(QPointer<QWidget>& tracked, QWidget* container);
    void updateEditorEnabled();
    void placeEditingPanel();
    void updateAds();
    void applyAds();
    void removeAds();

    ImWidget* q;
    QStackedWidget* contentStack = nullptr;
    QWidget* editMessageWidget = nullptr;
    // A QPointer turns null by itself when its widget is destroyed, so this and the other tracked
    // screens need a null test before use. The containers are plain pointers and give no such
    // notice.
    QPointer<QWidget> editingPanel;
    QWidget* topPanel = nullptr;
    QPointer<QWidget> welcomeScreen;
    QScrollArea* welcomeContainer = nullptr;
    QPointer<QWidget> strangerScreen;
    QWidget* strangerContainer = nullptr;
    QPointer<QWidget> blockedScreen;
    QWidget* blockedContainer = nullptr;
    QWidget* conversationPage = nullptr;
    QWidget* chatPage = nullptr;
    QWidget* chatlogWidget = nullptr;
    QWidget* giftAnimationPlayer = nullptr;
    int currentPage = 0;
    int editMessageWidgetState = 0;
    // The peer's profile page (the profile view itself comes with its own feature).
    ImProfileWidget* profileWidget = nullptr;
    diduda::AnimatedStackedWidget* pageStack = nullptr;
    ads::AdsNotifierComponent* adsNotifier = nullptr;
    QHBoxLayout* topAdLayout = nullptr;
    // Tracked apart from its layout and separator, as the view may be destroyed while those
    // remain.
    QPointer<ads::ViewWidget> topAdView;
    diduda::Separator* topAdSeparator = nullptr;
    QHBoxLayout* rightAdLayout = nullptr;
    QPointer<ads::ViewWidget> rightAdView;
    diduda::Separator* rightAdSeparator = nullptr;
    bool adsAllowed = true;
    bool active = false;
};

} // namespace ui::im
