#pragma once

#include <QWidget>

#include <memory>

namespace ui::video {

class UpgradePlaceholderWidgetPrivate;

// Stands in a video cell for webcams locked until an upgrade: purple picture, lock, "Unlock all
// videos" and "Upgrade"; a close button while the pointer is over it.
class UpgradePlaceholderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UpgradePlaceholderWidget(QWidget* parent = nullptr);
    ~UpgradePlaceholderWidget() override;

    bool isCompact() const;
    bool isCloseButtonShown() const;

signals:
    void closeButtonClicked();
    void upgradeButtonClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<UpgradePlaceholderWidgetPrivate> d;
};

} // namespace ui::video
