#include "core/emote/Sticker.h"

namespace core::emote {

ImageData::ImageData(std::shared_ptr<diduda::animation::Animation> animation)
    : animation_(std::move(animation))
{
}

Sticker::Sticker(
    const QString& packName, const QString& name, std::shared_ptr<ImageData> imageData, QObject* parent)
    : QObject(parent)
    , packName_(packName)
    , name_(name)
    , imageData_(std::move(imageData))
{
}

std::shared_ptr<diduda::animation::Animation> Sticker::animationData() const
{
    return imageData_ ? imageData_->animation() : nullptr;
}

bool Sticker::isValid() const
{
    return !name_.isEmpty() && !packName_.isEmpty() && imageData_;
}

} // namespace core::emote
