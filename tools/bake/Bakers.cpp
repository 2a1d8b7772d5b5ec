#include "bake/Bakers.h"

#include "bake/model/GltfWriter.h"
#include "bake/picture/Emblem.h"
#include "bake/picture/Portrait.h"

namespace Bake {

std::span<const Baker> AllBakers() {
    static constexpr Baker kBakers[] = {
        {"models", "model", "glb", BakeModel},
        {"images", "portrait", "png", BakePortrait},
        {"images", "emblem", "svg", BakeEmblem},
    };
    return kBakers;
}

}  // namespace Bake
