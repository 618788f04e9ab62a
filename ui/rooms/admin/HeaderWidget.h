#pragma once

#include <QWidget>

#include <memory>

namespace ui::rooms::ac {

struct HeaderWidgetPrivate;

// The coloured tab strip of the public-room admin console: five tabs over a scrolled row, the
// underline under the checked one, following the skin and the language.
class HeaderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HeaderWidget(QWidget* parent = nullptr);
    ~HeaderWidget() override;

    void selectGeneralTab();
    void selectRoomModeTab();
    void selectBansTab();
    void selectAdminsTab();
    void selectYouTubeTab();
    void setRoomModeTabVisible(bool visible);
    void setYouTubeTabVisible(bool visible);

    bool isRoomModeTabVisible() const;
    bool isYouTubeTabVisible() const;
    QColor backgroundColor() const;

signals:
    void clickedGeneralTab();
    void clickedRoomModeTab();
    void clickedBansTab();
    void clickedAdminsTab();
    void clickedYouTubeTab();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<HeaderWidgetPrivate> d;
};

} // namespace ui::rooms::ac
