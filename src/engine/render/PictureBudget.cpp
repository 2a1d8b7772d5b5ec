#include "engine/render/PictureBudget.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace Engine {

bool PictureBudget::Admit(const std::shared_ptr<const Texture>& texture) {
    if (counted.contains(texture)) return true;
    if (refused.contains(texture)) return false;
    const Vector2 size = texture->Size();
    const auto pixels = static_cast<long long>(size.x) * static_cast<long long>(size.y);
    if (spent + pixels > kMostPixels) {
        refused.insert(texture);
        Log::Error("The image \"{}\" is refused: the pictures of {} would come to more than {} pixels", texture->Name(),
                   owner, kMostPixels);
        return false;
    }
    spent += pixels;
    counted.insert(texture);
    return true;
}

}  // namespace Engine
