#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace diduda::animation {
class Animation;
} // namespace diduda::animation

namespace core::emote {

// The decoded picture of one sticker, shared by every sticker object made for it.
class ImageData
{
public:
    explicit ImageData(std::shared_ptr<diduda::animation::Animation> animation);

    std::shared_ptr<diduda::animation::Animation> animation() const { return animation_; }

private:
    std::shared_ptr<diduda::animation::Animation> animation_;
};

class Sticker : public QObject
{
    Q_OBJECT

public:
    Sticker(const QString& packName, const QString& name, std::shared_ptr<ImageData> imageData,
        QObject* parent = nullptr);

    QString name() const { return name_; }
    QString packName() const { return packName_; }
    std::shared_ptr<ImageData> imageData() const { return imageData_; }
    // What sticker rows play; null when the sticker holds no picture.
    std::shared_ptr<diduda::animation::Animation> animationData() const;
    bool isValid() const;

private:
    QString packName_;
    QString name_;
    std::shared_ptr<ImageData> imageData_;
};

} // namespace core::emote
