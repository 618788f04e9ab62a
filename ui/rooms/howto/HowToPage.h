#pragma once

#include <QWidget>

class QLabel;
class QMovie;

namespace diduda {
class PlainText;
}

namespace ui::rooms {

// One page of the video-area walkthrough: an animation above a title and a text. The animation
// runs only while the page is shown.
class HowToPage : public QWidget
{
    Q_OBJECT

public:
    explicit HowToPage(QWidget* parent = nullptr);

    void setMovieFileName(const QString& fileName);
    void setTitle(const QString& title);
    void setDescription(const QString& text);
    QMovie* movie() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The movie of fileName_ at this screen's pixel ratio.
    void loadMovie();

    QLabel* picture_;
    QMovie* movie_;
    QString fileName_;
    qreal movieRatio_ = 1;
    diduda::PlainText* title_;
    diduda::PlainText* text_;
};

// Four dots, the current page's one highlighted.
class HowToPaginator : public QWidget
{
    Q_OBJECT

public:
    explicit HowToPaginator(QWidget* parent = nullptr);

    // An index outside the dots is ignored.
    void setCurrentIndex(int page);
    int currentIndex() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int current_ = 0;
};

} // namespace ui::rooms
