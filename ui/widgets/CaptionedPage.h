#pragma once

#include <QWidget>

class QLabel;

namespace ui::widgets {

// A page that names what it shows in one centred caption, for views whose full screens come with
// their own features.
class CaptionedPage : public QWidget
{
    Q_OBJECT

public:
    explicit CaptionedPage(const QString& objectName, const QString& caption, QWidget* parent = nullptr);
    ~CaptionedPage() override;

    void setCaption(const QString& caption);
    QString caption() const;

private:
    QLabel* caption_;
};

} // namespace ui::widgets
