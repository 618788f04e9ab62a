#pragma once

#include <QPixmap>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QSlider;
class QStackedWidget;
class QVBoxLayout;

namespace diduda {
class CheckBox;
class FlatButton;
class LineEdit;
class PlainText;
}

namespace ui::rooms::ac {

// A grid of video tiles (thumbnail and title); a click reports the tile's video.
class YoutubeVideoGrid : public QWidget
{
    Q_OBJECT

public:
    explicit YoutubeVideoGrid(QWidget* parent = nullptr);

    void clear();
    void addItem(const QString& id, const QString& title, const QPixmap& thumbnail);
    // The picture of every tile of that video, once it has arrived.
    void setThumbnail(const QString& id, const QPixmap& thumbnail);
    int count() const;
    QStringList ids() const;
    QStringList titles() const;
    // Clicks the tile as a user would.
    void clickItem(int index);

signals:
    void itemClicked(QString id, QString title, QPixmap thumbnail);

private:
    QGridLayout* layout_;
    QVector<QWidget*> tiles_;
};

// The search field with its recent terms.
class YoutubeSearchBar : public QWidget
{
    Q_OBJECT

public:
    explicit YoutubeSearchBar(QWidget* parent = nullptr);

    void addSearchHistory(const QStringList& terms);
    QStringList searchHistory() const;
    diduda::LineEdit* edit() const { return edit_; }

signals:
    void searchRequested(QString searchTerm);
    void clearRequested();

private:
    diduda::LineEdit* edit_;
    diduda::FlatButton* searchButton_;
    diduda::FlatButton* clearButton_;
    QComboBox* history_;
};

// What the room is watching: thumbnail, title, play/pause, stop and the position slider.
class YoutubeNowPlaying : public QWidget
{
    Q_OBJECT

public:
    explicit YoutubeNowPlaying(QWidget* parent = nullptr);

    void setPlaying();
    void setStopped();
    void setPaused();
    void setVideoId(const QString& id);
    void setDuration(int seconds);
    void setPosition(int seconds);
    void setThumbnail(const QPixmap& thumbnail);
    void setTitle(const QString& title);

    QString videoId() const { return videoId_; }
    QString title() const;
    int position() const;
    int duration() const;
    // 0 playing look (the button pauses), 1 paused or stopped look (the button plays).
    int playButtonVariant() const;
    QPixmap thumbnail() const;

signals:
    void playRequested(QString id, QString title, int duration);
    void pauseRequested(QString id);
    void stopRequested(QString id);
    void seekRequested(QString id, int pos);

private:
    QString videoId_;
    QLabel* thumbnail_;
    diduda::PlainText* title_;
    diduda::FlatButton* playPause_;
    diduda::FlatButton* stop_;
    QSlider* slider_;
};

// The playlist view of the YouTube page.
class YoutubePlaylistWidget : public QWidget
{
    Q_OBJECT

public:
    explicit YoutubePlaylistWidget(QWidget* parent = nullptr);

    void insertNowPlaying(QWidget* nowPlaying);
    void setSearchBar(QWidget* searchBar);
    void addResultsPage(QWidget* grid);
    void addRecentPage(QWidget* grid);
    void showMostPopularHeader();
    void showSearchResultsHeader();
    void setModeEnabled(bool enabled);

    QString resultsTitle() const;
    bool isModeEnabled() const;

signals:
    void youtubeModeToggled(bool enabled);

private:
    QVBoxLayout* layout_;
    QVBoxLayout* searchSlot_;
    diduda::CheckBox* modeBox_;
    diduda::FlatButton* resultsTab_;
    diduda::FlatButton* recentTab_;
    QStackedWidget* pages_;
};

} // namespace ui::rooms::ac
