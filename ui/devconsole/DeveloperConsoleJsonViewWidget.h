#pragma once

#include <QJsonObject>
#include <QWidget>

namespace ui::widgets {

class DeveloperConsoleJsonViewWidgetPrivate;

// One JSON object of the developer console, as text or as a key/value tree (read-only pages), or
// as editable text whose "Apply changes" hands the parsed object on.
class DeveloperConsoleJsonViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DeveloperConsoleJsonViewWidget(QWidget* parent = nullptr);
    ~DeveloperConsoleJsonViewWidget() override;

    void setJson(const QJsonObject& json);
    void setEditable(bool editable);

signals:
    // Only for text that parses as an object; anything else is shown as an error and kept.
    void edited(QJsonObject json);

private:
    DeveloperConsoleJsonViewWidgetPrivate* d;
};

} // namespace ui::widgets
