#pragma once

#include <QWidget>

#include <memory>

namespace ui::chatlog {

class LoadErrorWidgetPrivate;

// The strip over the chat log when history could not be loaded: a line, RETRY and DISMISS.
class LoadErrorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LoadErrorWidget(QWidget* parent = nullptr);
    ~LoadErrorWidget() override;

    void setChatFontSize(int pixelSize);

signals:
    void retryRequested();
    void dismissRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<LoadErrorWidgetPrivate> d;
};

} // namespace ui::chatlog
