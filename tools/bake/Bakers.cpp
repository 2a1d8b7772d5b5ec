/*
 * Holds the one table of bakers. Its order matters: portraits come first under "images", so an
 * image recipe that gives no "type" is baked as a portrait.
 */
#include "bake/Bakers.h"

#include "bake/model/GltfWriter.h"
#include "bake/picture/Emblem.h"
#include "bake/picture/Portrait.h"
#include "bake/picture/Vista.h"
#include "bake/sound/Sound.h"

namespace Bake {

std::span<const Baker> AllBakers() {
    static constexpr Baker kBakers[] = {
        {"models", "model", "glb", BakeModel},   {"images", "portrait", "png", BakePortrait},
        {"images", "emblem", "svg", BakeEmblem}, {"images", "vista", "jpg", BakeVista},
        {"sounds", "sound", "wav", BakeSound},
    };
    return kBakers;
}

}  // namespace Bake
