#pragma once

#include <QObject>
#include <QPoint>

#include <memory>

class QWidget;

namespace diduda {

class ToolTipPrivate;

// The program's tool-tip window: white word-wrapped text on a dark pop-up below the pointer. It
// deletes itself once hidden. Links in it open only with the web schemes and the program's own.
class ToolTip : public QObject
{
    Q_OBJECT

public:
    explicit ToolTip(QObject* parent = nullptr);
    ~ToolTip() override;

    // Qt::PlainText by default; set before setText.
    void setTextFormat(Qt::TextFormat format);
    void setText(const QString& text);
    void showAt(const QPoint& globalPosition);
    void hide();

    // The pop-up window, for placement checks.
    QWidget* window() const;

    // Whether a link in a tool tip may be handed to the desktop: http, https and the program's scheme.
    static bool isOpenableLink(const QUrl& url);

private:
    std::unique_ptr<ToolTipPrivate> d;
};

} // namespace diduda
