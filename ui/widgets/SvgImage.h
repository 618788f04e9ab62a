#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class SvgImagePrivate;

// One SVG resource at a fixed size, optionally recoloured, shifted by a pixel offset.
class SvgImage : public QWidget
{
    Q_OBJECT

public:
    // The size is already scaled; it is also the widget's fixed size.
    SvgImage(const QString& source, const QSize& size, QWidget* parent = nullptr);
    ~SvgImage() override;

    QString source() const;
    void setSource(const QString& path);
    QSize imageSize() const;
    void setImageSize(const QSize& size);
    QRect imageRect() const;
    QColor color() const;
    void setColor(const QColor& color);
    void setOffsetX(int offset);
    void setOffsetY(int offset);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<SvgImagePrivate> d;
};

} // namespace ui::widgets
