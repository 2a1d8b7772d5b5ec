/*
 * Builds a skeleton and its clips out of recipe layers. ReadBones must run first, since poses hold
 * one entry for each bone and find it by its index. ReadClip samples the whole poses of ReadKeys
 * at even steps through SampleKeys, and AddWave then adds swings to those frames. What is written
 * for the right side can serve the left too: OnSide changes the names, and positions, moves and
 * turns are reflected in X.
 */
#include "bake/model/Rig.h"

#include <algorithm>
#include <numbers>
#include <sstream>

namespace Bake {
namespace {

constexpr float kFramesPerSecond = 30;
constexpr float kLongestClip = 60;
constexpr size_t kMostBones = 32;

int IndexOf(const std::vector<Bone>& bones, const std::string& name, const Value& source) {
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    if (bone == bones.end()) source.Fail("there is no bone \"" + name + "\"");
    return static_cast<int>(bone - bones.begin());
}

// For the side L, "arm.R" and "arm.*" both become "arm.L", while "head" stays as it is.
std::string OnSide(std::string name, char side) {
    if (name.ends_with(".R") || name.ends_with(".*")) name.back() = side;
    return name;
}

void PlaceBone(std::vector<Bone>& bones, const std::string& name, const Value& entry, bool left) {
    const glm::vec3 position = ReadVector(entry["at"]) * glm::vec3(left ? -1 : 1, 1, 1);
    // A known bone only gets a new position. Its parent stays, and its children do not follow, as
    // their positions are in the model's space. This comes before the limit, so a full skeleton
    // can still be adjusted.
    if (const auto known = std::ranges::find(bones, name, &Bone::name); known != bones.end()) {
        known->position = position;
        return;
    }
    if (bones.size() == kMostBones) entry.Fail("too many bones");
    // The first bone is the root. A later one needs a parent that is already in the list, which
    // keeps parents ahead of children as Posed requires. The twin of "hand.R" under "arm.R" hangs
    // from "arm.L".
    const int parent = bones.empty() ? -1 : IndexOf(bones, OnSide(entry["parent"].Text(), left ? 'L' : 'R'), entry);
    bones.push_back({name, parent, position});
}

/// Three angles, or an object with "move", "turn" and "scale".
BonePose ReadBonePose(const Value& entry, bool reflected) {
    BonePose pose;
    if (entry.IsList()) {
        pose.turn = ReadVector(entry);
    } else {
        pose = {ReadVector(entry, "move", pose.move), ReadVector(entry, "turn", pose.turn),
                ReadVector(entry, "scale", pose.scale)};
    }
    if (reflected) {
        pose.move.x *= -1;
        // A reflection in X keeps turns about X and reverses the others: (30, 20, 10) becomes (30,
        // -20, -10).
        pose.turn *= glm::vec3(1, -1, -1);
    }
    return pose;
}

Pose ReadPose(const Value& entries, const std::vector<Bone>& bones, Pose base) {
    for (const auto& [names, entry] : entries.Members()) {
        if (!entry.IsList()) entry.Allow({"move", "turn", "scale"});
        for (const BoneChoice bone : ChooseBones(bones, names, entry)) {
            // Replaces the whole entry: if only a turn is given, the bone's move and scale go back
            // to rest, whatever `base` had.
            base[bone.index] = ReadBonePose(entry, bone.reflected);
        }
    }
    return base;
}

/// Whole poses by time. A key named "0.2 0.5" stands at both times.
std::map<float, Pose> ReadKeys(const Value& clip, const std::vector<Bone>& bones) {
    Pose base(bones.size());
    if (const auto pose = clip.Find("pose")) base = ReadPose(*pose, bones, base);
    // SampleKeys needs a key at 0. One that the recipe gives for that time replaces this one.
    std::map<float, Pose> keys{{0.0f, base}};
    const auto entries = clip.Find("keys");
    if (!entries) return keys;
    for (const auto& [times, entry] : entries->Members()) {
        std::istringstream stream(times);
        do {
            float time = 0;
            if (!(stream >> time) || time < 0 || time > clip["seconds"].Number()) entry.Fail("not a time in the clip");
            // Each key starts from `base`, not from the key before, so a bone that it leaves out
            // is back in its base pose at that time.
            keys[time] = ReadPose(entry, bones, base);
        } while (!stream.eof());
    }
    return keys;
}

Pose SampleKeys(const std::map<float, Pose>& keys, float time, bool eased) {
    const auto after = keys.upper_bound(time);
    // There is a key before, as the keys start at 0 and `time` is not negative. `after` is
    // strictly later than `before`, so the division below is not by zero.
    const auto before = std::prev(after);
    Pose pose = before->second;
    if (after == keys.end()) return pose;
    float t = (time - before->first) / (after->first - before->first);
    // Slows down into each key and speeds up out of it: 0.25 of the way becomes about 0.16.
    if (eased) t = glm::smoothstep(0.0f, 1.0f, t);
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        const BonePose& goal = after->second[bone];
        // Angles are mixed as plain degrees, so keys of 0 and 360 make a full turn.
        pose[bone] = {glm::mix(pose[bone].move, goal.move, t), glm::mix(pose[bone].turn, goal.turn, t),
                      glm::mix(pose[bone].scale, goal.scale, t)};
    }
    return pose;
}

/// Swings bones to and fro on top of the keys, a whole number of times so that the clip loops.
void AddWave(Clip& clip, const std::vector<Bone>& bones, const Value& wave) {
    wave.Allow({"bones", "move", "turn", "scale", "cycles", "phase", "lag"});
    const auto cycles = static_cast<float>(wave.Integer("cycles", 1, 1, 100));
    float phase = wave.Number("phase", 0);
    for (const BoneChoice bone : ChooseBones(bones, wave["bones"].Text(), wave)) {
        const BonePose reach = ReadBonePose(wave, bone.reflected);
        for (size_t frame = 0; frame < clip.frames.size(); ++frame) {
            const float progress = static_cast<float>(frame) / static_cast<float>(clip.frames.size() - 1);
            const float swing = std::sin(2 * std::numbers::pi_v<float> * (progress * cycles + phase));
            BonePose& pose = clip.frames[frame][bone.index];
            pose.move += reach.move * swing;
            pose.turn += reach.turn * swing;
            // A reach of 1.2 swings the scale between 1.2 and 0.8 times what the keys give.
            pose.scale *= 1.0f + (reach.scale - 1.0f) * swing;
        }
        // Counted in cycles and taken off for each chosen bone: with a lag of 0.1 the third runs
        // 0.2 behind the first. "arm.*" counts as two bones, the right one first.
        phase -= wave.Number("lag", 0);
    }
}

Clip ReadClip(const std::string& name, const Value& entry, const std::vector<Bone>& bones) {
    entry.Allow({"seconds", "pose", "keys", "linear", "waves"});
    Clip clip{name, entry["seconds"].Number(), {}};
    if (clip.seconds <= 0 || clip.seconds > kLongestClip) entry["seconds"].Fail("expected up to a minute");
    if (bones.empty()) entry.Fail("a clip needs bones");

    const auto keys = ReadKeys(entry, bones);
    // Half a second gives 15 steps and so 16 frames. At least one step is needed, as AddWave
    // divides by the number of frames less one.
    const int steps = std::max(1, static_cast<int>(std::lround(clip.seconds * kFramesPerSecond)));
    for (int step = 0; step <= steps; ++step) {
        const float time = clip.seconds * static_cast<float>(step) / static_cast<float>(steps);
        clip.frames.push_back(SampleKeys(keys, time, !entry.Flag("linear", false)));
    }
    if (const auto waves = entry.Find("waves")) {
        for (const Value& wave : waves->Items()) AddWave(clip, bones, wave);
    }
    return clip;
}

}  // namespace

std::vector<Bone> ReadBones(const std::vector<Value>& layers) {
    std::vector<Bone> bones;
    for (const Value& layer : layers) {
        const auto entries = layer.Find("bones");
        if (!entries) continue;
        for (const auto& [name, entry] : entries->Members()) {
            entry.Allow({"parent", "at"});
            PlaceBone(bones, name, entry, false);
            if (name.ends_with(".R")) PlaceBone(bones, OnSide(name, 'L'), entry, true);
        }
    }
    return bones;
}

std::vector<BoneChoice> ChooseBones(const std::vector<Bone>& bones, const std::string& names, const Value& source) {
    std::vector<BoneChoice> chosen;
    std::istringstream stream(names);
    for (std::string name; stream >> name;) {
        chosen.push_back({IndexOf(bones, OnSide(name, 'R'), source), false});
        if (name.ends_with(".*")) chosen.push_back({IndexOf(bones, OnSide(name, 'L'), source), true});
    }
    return chosen;
}

std::vector<Clip> ReadClips(const std::vector<Value>& layers, const std::vector<Bone>& bones) {
    std::vector<Clip> clips;
    for (const Value& layer : layers) {
        const auto entries = layer.Find("clips");
        if (!entries) continue;
        for (const auto& [name, entry] : entries->Members()) {
            // The new clip takes nothing over from the one it replaces, and goes to the end of the
            // list.
            std::erase_if(clips, [&name](const Clip& clip) { return clip.name == name; });
            clips.push_back(ReadClip(name, entry, bones));
        }
    }
    return clips;
}

}  // namespace Bake
