#pragma once

#include "core/rooms/Id.h"
#include "core/youtube/IYoutubePlayerController.h"

#include <QString>

#include <memory>

class QWidget;

namespace ui::widgets::web {

class WebView;
class YoutubeWidgetControllerPrivate;

// The player page's progress.
enum YoutubePageState : int
{
    Empty = 0,
    Loading = 1,
    Loaded = 2,
    Initialization = 3,
    Ready = 4,
};

// "Empty", "Loading", "Loaded", "Initialization", "Ready"; "Unknown" for other values.
QString youtubePageStateName(int state);

// A room's YouTube player: a hidden web view with the player page, driven by short page-script
// calls; the page reports back through "QtYtPlayer". The view belongs to the view parent.
class YoutubeWidgetController : public core::youtube::IYoutubePlayerController
{
    Q_OBJECT

public:
    YoutubeWidgetController(QObject* parent, QWidget* viewParent, const core::rooms::Id& room);
    ~YoutubeWidgetController() override;

    // The page view, or null.
    WebView* webView() const;
    int pageState() const;

    void loadPage() override;
    void unloadPage() override;
    void initAsUser(const QString& videoId, const QVariant& position, const QString& state) override;
    void initAsAdmin(const QString& videoId, const QVariant& position, const QString& state) override;
    void setVideoId(const QString& videoId) override;
    void setState(const QString& state) override;
    void setPosition(const QVariant& seconds) override;
    duzi::base::Reply<QVariant>* position() override;
    void setVolume(int level) override;
    void setMute(bool muted) override;
    duzi::base::Reply<QString>* volume() override;
    bool isLoaded() const override;
    bool isReady() const override;
    bool isLoading() const override;
    bool isInitializing() const override;

private:
    std::unique_ptr<YoutubeWidgetControllerPrivate> d;
};

// The text as a single-quoted script string's content: backslash, quote, CR and LF escaped.
QString singleQuotedScriptText(const QString& text);

} // namespace ui::widgets::web
