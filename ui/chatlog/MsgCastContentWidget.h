#pragma once

#include <QTextBrowser>

#include <memory>

namespace core {
class DownloadManager;
}

namespace ui::chatlog {

class MsgCastContentWidgetPrivate;

// Read-only rich text of a message cast: coloured links, remote pictures added as they arrive,
// mouse selection; the wheel scrolls the chat log, never the content. Links are never opened here.
class MsgCastContentWidget : public QTextBrowser
{
    Q_OBJECT

public:
    explicit MsgCastContentWidget(QWidget* parent = nullptr);
    // For tests: the downloads go through this manager.
    MsgCastContentWidget(std::unique_ptr<core::DownloadManager> downloads, QWidget* parent);
    ~MsgCastContentWidget() override;

    void setHtml(const QString& html);
    // The row became selected: the text selection stays empty until the next press or release.
    void clearSelectionAndKeepCleared();

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    friend class MsgCastContentWidgetPrivate;
    std::unique_ptr<MsgCastContentWidgetPrivate> d;
};

} // namespace ui::chatlog
