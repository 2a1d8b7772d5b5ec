// Skeletons and their clips, read from recipes.
#pragma once

#include "bake/model/Model.h"

namespace Bake {

/// A bone picked by a name, and whether what was written for the right side must be reflected for it.
struct BoneChoice {
    int index = 0;
    bool reflected = false;
};

/// The "bones" of all layers. A later layer may move a bone, and each "name.R" gets a twin "name.L".
std::vector<Bone> ReadBones(const std::vector<Value>& layers);
/// The bones of a list such as "head tail". "arm.*" stands for both "arm.R" and, reflected, "arm.L".
std::vector<BoneChoice> ChooseBones(const std::vector<Bone>& bones, const std::string& names, const Value& source);
/// The "clips" of all layers, a later one replacing an earlier one of its name.
std::vector<Clip> ReadClips(const std::vector<Value>& layers, const std::vector<Bone>& bones);

}  // namespace Bake
