#include "bake/Bakers.h"

#include "bake/model/GltfWriter.h"
#include "bake/picture/Portrait.h"

namespace Bake {

std::span<const Baker> AllBakers() {
    static constexpr Baker kBakers[] = {
        {"models", "model", "glb", BakeModel},
        {"images", "portrait", "png", BakePortrait},
    };
    return kBakers;
}

}  // namespace Bake
