/// Contact sheets: every model or picture under an address, side by side, drawn by the engine as the game draws them.
#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "support/game/drive/DriveSession.h"

using namespace Engine;

namespace {

// The battle's camera.
constexpr float kPitch = 55;
constexpr float kDistance = 21;
constexpr float kFieldOfView = 40;
constexpr Color kBackground{0.106f, 0.133f, 0.22f, 1};
/// Characters are turned three quarters towards the viewer.
constexpr float kFacing = 150;
/// The clips that show a model at work, in the order in which they are looked for.
constexpr std::string_view kBusyClips[] = {"Attack", "Skill", "Rise", "Run", "Move"};
constexpr float kLabelSize = 0.45f;
/// Of a letter of a label, about, in its own size.
constexpr float kLabelWidth = 0.6f;
/// Beyond this the depth buffer and the labels no longer hold together; a sheet that needs more is refused.
constexpr float kFarthest = 100'000;

/// Holds a model in one moment of one clip.
class SheetPose : public Component, public PoseSource {
public:
    void WritePose(const Model&, std::span<BonePose> pose) override {
        if (clip) clip->Sample(seconds, pose);
    }

    const ModelClip* clip = nullptr;
    float seconds = 0;
};

const ModelClip* BusyClip(const Model& model) {
    for (const std::string_view name : kBusyClips) {
        if (const ModelClip* clip = model.FindClip(name)) return clip;
    }
    return model.clips.empty() ? nullptr : &model.clips.front();
}

std::string NameOf(const std::string& address) {
    return address.substr(address.rfind('/') + 1);
}

std::vector<std::string> AddressesUnder(std::string_view folder, std::string_view prefix) {
    std::vector<std::string> addresses;
    for (std::string& address : Assets::List(folder)) {
        if (address.starts_with(prefix)) addresses.push_back(std::move(address));
    }
    std::ranges::sort(addresses);
    return addresses;
}

/// Hides what the game shows, and brings it back.
class Stage {
public:
    Stage() {
        for (const auto& top : Scenes::Roots()) {
            if (!top->IsSwitchedOn()) continue;
            top->SetActive(false);
            hidden.emplace_back(top.get());
        }
        root = Node::Create("ContactSheet");
        root->AddComponent<Lighting>();
    }

    ~Stage() {
        root->Destroy();
        for (const Ref<Node>& node : hidden) {
            if (node) node->SetActive(true);
        }
    }

    /// Looks at `centre` as the battle's camera does, from further away when `width` or `height` (both across the
    /// screen) would not fit, and sees as deep as it stands back. Throws when that would be too far, naming `largest`
    /// if the sheet has a largest thing on it.
    float LookAt(Vector3 centre, float width, float height = 0, std::string_view largest = "") {
        const Vector2 screen = Screen::Size();
        const float visibleWidth = 2 * kDistance * std::tan(glm::radians(kFieldOfView / 2)) * screen.x / screen.y;
        const float visibleHeight = visibleWidth * screen.y / screen.x;
        const float zoom = std::max({1.f, width / (0.92f * visibleWidth), height / (0.85f * visibleHeight)});
        const float distance = kDistance * zoom;
        if (!(distance <= kFarthest)) {
            throw std::runtime_error(fmt::format("The sheet is {} by {} units, more than can be seen from {} away{}",
                                                 width, height, kFarthest,
                                                 largest.empty() ? "" : fmt::format(": {} is the largest", largest)));
        }

        const Ref<Node> node = Node::Create("Camera", root.Get());
        const Ref<Camera> camera = node->AddComponent<Camera>();
        camera->fieldOfView = kFieldOfView;
        camera->backgroundColor = kBackground;
        camera->nearPlane = std::max(1.f, distance / 100);
        camera->farPlane = std::max(400.f, 4 * distance);
        node->SetEulerAngles({kPitch, 0, 0});
        const Vector3 forward{0, -std::sin(glm::radians(kPitch)), std::cos(glm::radians(kPitch))};
        node->SetPosition(centre - forward * distance);
        return zoom;
    }

    void Label(const std::string& text, Vector3 at) {
        const Ref<Node> node = Node::Create("Label", root.Get());
        node->AddComponent<WorldText>()->SetText(text);
        node->SetPosition(at);
        node->SetEulerAngles({kPitch, 0, 0});
        node->SetLocalScale(Vector3(kLabelSize));
    }

    Ref<Node> root;

private:
    std::vector<Ref<Node>> hidden;
};

void Shoot(DriveSession& session, const std::string& file) {
    // The first frame loads what the sheet shows, the second draws it.
    session.game.Advance(0.1f);
    Shared<Graphics>().SaveScreenshot(file);
}

/// Each model twice, side by side with room for its own width: at rest behind, and halfway through the clip that
/// shows it at work in front.
void ModelSheet(DriveSession& session, const std::vector<std::string>& addresses, const std::string& file,
                DriveAnswer& answer) {
    constexpr float kGap = 1.2f;
    Stage stage;
    std::vector<std::shared_ptr<Model>> models;
    std::vector<float> widths;
    float depth = 3;
    float tallest = 0;
    std::size_t largest = 0;
    float largestSize = 0;
    for (const std::string& address : addresses) {
        models.push_back(Assets::Require<Model>(address));
        const Bounds bounds = models.back()->GetBounds();
        if (bounds.IsEmpty()) throw std::runtime_error(address + " has nothing to draw");
        const Vector3 size = bounds.Size();
        if (!std::isfinite(size.x + size.y + size.z)) throw std::runtime_error(address + " is too large to be drawn");
        if (const float across = std::max({size.x, size.y, size.z}); across > largestSize) {
            largestSize = across;
            largest = models.size() - 1;
        }
        // Room for the model, and for its name under it.
        const float label = kLabelWidth * kLabelSize * static_cast<float>(NameOf(address).size());
        widths.push_back(std::max({size.x, size.z, 1.5f, label}) + kGap);
        depth = std::max(depth, std::max(size.x, size.z) + 2.5f);
        tallest = std::max(tallest, size.y);
    }
    float x = -std::accumulate(widths.begin(), widths.end(), 0.f) / 2;
    const float total = -2 * x;

    for (std::size_t index = 0; index < models.size(); ++index) {
        x += widths[index] / 2;
        for (const bool busy : {false, true}) {
            const Ref<Node> node = Node::Create(addresses[index], stage.root.Get());
            node->SetPosition({x, 0, busy ? 0 : depth});
            node->SetEulerAngles({0, kFacing, 0});
            const Ref<ModelRenderer> renderer = node->AddComponent<ModelRenderer>();
            renderer->SetModel(models[index]);
            if (!busy) continue;
            const Ref<SheetPose> pose = node->AddComponent<SheetPose>();
            pose->clip = BusyClip(*models[index]);
            pose->seconds = pose->clip ? pose->clip->length / 2 : 0;
            renderer->SetPoseSource(pose.Get());
        }
        const std::string name = NameOf(addresses[index]);
        // In front of the model's own feet, however large it is, and centred under it as the text centres itself.
        const float front = std::max(1.6f, widths[index] / 2);
        stage.Label(name, {x, 0, -front});
        x += widths[index] / 2;
    }
    // Seen from above at a slant, the rows and the models' heights both take room down the screen.
    const float pitch = glm::radians(kPitch);
    const float height = (depth + 3) * std::sin(pitch) + 2 * tallest * std::cos(pitch);
    answer["zoom"] = stage.LookAt({0, 1, depth / 2}, total, height, addresses[largest]);
    Shoot(session, file);
}

/// Each picture on a square of one unit, in rows.
void PictureSheet(DriveSession& session, const std::vector<std::string>& addresses, const std::string& file,
                  DriveAnswer& answer) {
    Stage stage;
    const int columns =
        std::max(1, static_cast<int>(std::ceil(std::sqrt(1.8 * static_cast<double>(addresses.size())))));
    const int rows = (static_cast<int>(addresses.size()) + columns - 1) / columns;
    constexpr float kCell = 1.6f;
    const Quaternion facing = Euler({kPitch, 0, 0});
    const Vector3 up = facing * Vector3{0, 1, 0};
    for (std::size_t index = 0; index < addresses.size(); ++index) {
        const int column = static_cast<int>(index) % columns;
        const int row = static_cast<int>(index) / columns;
        const Vector3 at = Vector3{(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kCell, 0, 0} +
                           up * ((static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kCell);
        const Ref<Node> node = Node::Create(addresses[index], stage.root.Get());
        node->SetPosition(at);
        node->SetRotation(facing);
        node->AddComponent<WorldSprite>()->SetSprite(Assets::Require<Sprite>(addresses[index]));

        const Ref<Node> label = Node::Create("Label", stage.root.Get());
        const std::string name = NameOf(addresses[index]);
        label->AddComponent<WorldText>()->SetText(name);
        label->SetPosition(at - up * 0.68f - Vector3{0.7f, 0, 0});
        label->SetRotation(facing);
        label->SetLocalScale(Vector3(0.16f));
    }
    // Facing the camera squarely: the sheet stands where the camera looks.
    const float zoom = stage.LookAt({0, 0, 0}, kCell * static_cast<float>(columns));
    answer["zoom"] = zoom;
    Shoot(session, file);
}

}  // namespace

ENGINE_COMPONENT(SheetPose);

DRIVE_COMMAND("sheet models|pictures PREFIX FILE",
              [](DriveSession& session, const DriveWords& words, DriveAnswer& answer) {
                  const bool models = words[0] == "models";
                  if (!models && words[0] != "pictures") throw std::runtime_error("A sheet is of models or pictures");
                  const auto addresses = AddressesUnder(models ? "models" : "images", words[1]);
                  if (addresses.empty()) throw std::runtime_error("Nothing lies under \"" + words[1] + "\"");
                  answer["count"] = addresses.size();
                  (models ? ModelSheet : PictureSheet)(session, addresses, words[2], answer);
              });
