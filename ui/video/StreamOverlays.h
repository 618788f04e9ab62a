#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;

namespace diduda {
class PlainText;
class Spinner;
} // namespace diduda

namespace ui::video {

// "Loading Video" with a spinner in the middle of a tile whose stream has sent no frame yet;
// clicks go through to the tile.
class LoadingOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingOverlayWidget(QWidget* parent = nullptr);

    void setTextColor(const QColor& color);
    void setSpinnerColor(const QColor& color);
    QString text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    diduda::PlainText* text_ = nullptr;
    diduda::Spinner* spinner_ = nullptr;
};

// A dark veil with "Reconnecting" and a spinner while the stream reconnects.
class ReconnectingOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReconnectingOverlayWidget(QWidget* parent = nullptr);
    QString text() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    diduda::PlainText* text_ = nullptr;
    diduda::Spinner* spinner_ = nullptr;
};

// Three lines for staff: media endpoint, "WxH fps", sender platform; exactly as large as they are.
class TechInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TechInfoWidget(QWidget* parent = nullptr);

    void setPlatformText(const QString& text);
    void setFps(float fps);
    void setFrameSize(const QSize& size);
    void setEndpointText(const QString& text);

    QString endpointLine() const;
    QString statsLine() const;
    QString platformLine() const;

private:
    void refresh();

    QLabel* platformLabel_ = nullptr;
    QLabel* statsLabel_ = nullptr;
    QLabel* endpointLabel_ = nullptr;
    float fps_ = 0;
    QSize frameSize_;
    QString platformText_;
    QString endpointText_;
};

} // namespace ui::video
