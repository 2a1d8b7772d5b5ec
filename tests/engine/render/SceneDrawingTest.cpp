/*
 * Sets up small scenes in JSON, draws them and compares the color at chosen world points with what
 * the rules of drawing predict. Most go through a helper that looks down on the ground from a
 * fixed height, so that a point on the ground maps to a known pixel. Together they cover the order
 * of decals, solids and blended things, light and fog, materials, culling, trails, particles,
 * viewports and odd screen sizes. The harness has to be built before the scene is spawned, and a
 * capture reflects the nodes as they stand at that moment.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/Trail.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;

/// A camera that looks straight down on the origin from 10 units, with +Z at the top, and the given nodes.
class Overhead {
public:
    // `children` follows a comma in the JSON, so it must hold at least one node and must not end
    // in a comma. With a field of view of 90 from 10 units up, the 100 pixels of height span 20
    // units: 5 pixels a unit, with x from -20 to 20 and z from -10 to 10.
    explicit Overhead(const std::string& children)
        : harness({.assets = {{"materials/Red.json", R"({"color": "#FF0000", "lit": false})"},
                              {"templates/Set.json", R"({"children": {"Camera": {"position": [0, 10, 0],
            "rotation": [90, 0, 0], "Camera": {"fieldOfView": 90, "backgroundColor": "#000040"}},)" +
                                                         children + "}}"}}}),
          root(EngineHarness::Spawn("Set")) {
        Screen::SetSize(200, 100);
    }

    Color At(float x, float z) {
        // The point lies on the ground, so what is read is whatever the line from the camera to
        // that point meets first. Something at height 5 appears twice as far from the center as it
        // stands.
        return ColorAt(Shared<Graphics>().CaptureSettled(), Camera::Main()->WorldToScreenPoint({x, 0, z}));
    }
    Ref<ModelRenderer> Model(std::string_view name) { return root->Find(name)->GetComponent<ModelRenderer>(); }

    EngineHarness harness;
    Ref<Node> root;
};

TEST(SceneDrawing, DecalsLieOnTheGroundUnderWhatStandsThereAndBlendedThingsComeLast) {
    // Glass comes first in the template but has to be drawn last to tint the block. Mark hangs at
    // 50, above the camera, and still lies on the ground: a decal ignores the height of its node.
    Overhead set(R"(
        "Glass": {"position": [0, 3, 0], "scale": 0.7, "ModelRenderer": {"shape": "Plane",
                  "material": {"blend": "Alpha", "lit": false, "color": "#FFFFFF80"}}},
        "Top": {"position": [5, 7, 0], "GroundDecal": {"size": 2, "order": 1, "color": "#0000FF"}},
        "Mark": {"position": [0, 50, 0], "GroundDecal": {"size": [14, 6], "color": "#00FF00"}},
        "Block": {"scale": 3, "ModelRenderer": {"shape": "Cube", "material": "Red"}},
        "Ground": {"scale": 18, "ModelRenderer": {"shape": "Plane", "material": {"color": "#404040", "lit": false}}})");
    // White at an alpha of 0x80, about half, over red leaves red full and raises green and blue to
    // 0x80.
    EXPECT_THAT(set.At(0, 0), IsColor("#FF8080"));
    EXPECT_THAT(set.At(1.2f, 0), IsColor("#FF0000"));
    EXPECT_THAT(set.At(-5, 0), IsColor("#00FF00"));
    // Mark is 14 wide and reaches x 7, so both decals cover this point and the higher order wins.
    EXPECT_THAT(set.At(5, 0), IsColor("#0000FF"));
    EXPECT_THAT(set.At(0, 6), IsColor("#404040"));
    EXPECT_THAT(set.At(15, 0), IsColor("#000040"));
}

TEST(SceneDrawing, ASilhouetteShowsOnlyWhereSomethingElseHidesItsModel) {
    Overhead set(R"(
        "Hero": {"scale": [8, 1, 4], "ModelRenderer": {"shape": "Cube", "material": "Red", "silhouette": "#00FFFF"}},
        "Roof": {"position": [3, 5, 0], "scale": 5, "ModelRenderer": {"shape": "Plane", "material": {"lit": false}}},
        "Mark": {"position": [-8, 0, 0], "GroundDecal": {"size": 2, "color": "#00FF00"}})");
    EXPECT_THAT(set.At(-2, 0), IsColor("#FF0000"));
    // The line to x 3 passes the height of Roof at 1.5, and then meets Hero behind it. The line to
    // x 7 passes at 3.5, still on Roof, but Hero ends at 4, so no silhouette shows there.
    EXPECT_THAT(set.At(3, 0), IsColor("#00FFFF"));
    EXPECT_THAT(set.At(7, 0), IsColor("#FFFFFF"));
    EXPECT_THAT(set.At(-8, 0), IsColor("#00FF00"));
}

TEST(SceneDrawing, LightFallsOnFacesThatTurnToItAndFogGrowsWithDepth) {
    Overhead set(R"(
        "Light": {"Lighting": {"keyAngles": [90, 0], "keyColor": "#FF0000", "keyIntensity": 1, "skyColor": "#00FF00",
                  "groundColor": "black", "fogColor": "#0000FF", "fogStart": 10, "fogEnd": 30}},
        "Near": {"position": [-4, 0, 0], "scale": 2, "ModelRenderer": {"shape": "Plane"}},
        "Mirrored": {"position": [-8, 0, 0], "scale": [-2, 2, 2], "ModelRenderer": {"shape": "Plane"}},
        "Far": {"position": [8, -10, 0], "scale": 4, "ModelRenderer": {"shape": "Plane"}},
        "Upturned": {"rotation": [180, 0, 0], "scale": 2, "ModelRenderer": {"shape": "Plane"}})");
    // The key light points straight down and gives red, the sky gives green, and together they
    // make yellow. The depth of 10 is where fog starts, so there is none yet.
    EXPECT_THAT(set.At(-4, 0), IsColor("#FFFF00"));
    // A negative scale reverses the winding of the triangles; the face must still count as turned
    // up, neither culled nor unlit.
    EXPECT_THAT(set.At(-8, 0), IsColor("#FFFF00"));
    // Far is centered at x 8, 10 below the ground, and so is seen through x 4. Its depth of 20
    // gives (20 - 10) / (30 - 10) = 0.5 fog, and half yellow with half blue is gray.
    EXPECT_THAT(set.At(4, 0), IsColor("#808080"));
    // Upturned shows the camera its back, which is not drawn, and fog leaves the background as it
    // is.
    EXPECT_THAT(set.At(0, 0), IsColor("#000040"));
}

TEST(SceneDrawing, ASharedMaterialChangesAllAndAnOwnOneChangesOne) {
    Overhead set(R"("A": {"position": [-4, 0, 0], "scale": 2, "ModelRenderer": {"shape": "Plane", "material": "Red"}},
                    "B": {"position": [4, 0, 0], "scale": 2, "ModelRenderer": {"shape": "Plane", "material": "Red"}})");
    // Changed before A has a material of its own, and A's copy carries the exposure over: its red
    // is halved like B's. The emission reaches A alone, and at 2 it fills green even when halved.
    // A property that is not known must not disturb the picture.
    set.Model("A")->SharedMaterial()->SetFloat("_Exposure", 0.5f);
    set.Model("A")->OwnMaterial()->SetColor("_EmissionColor", {0, 2, 0, 2});
    set.Model("A")->OwnMaterial()->SetFloat("_Unknown", 9);
    EXPECT_THAT(set.At(-4, 0), IsColor("#80FF00"));
    EXPECT_THAT(set.At(4, 0), IsColor("#800000"));
}

TEST(SceneDrawing, CopiesOfAPropAreOneDrawAndThoseOutOfSightCostNothing) {
    Overhead set(R"("Prop": {"ModelRenderer": {"shape": "Plane", "material": "Red"}})");
    const Ref<Node> prop = set.root->Find("Prop");
    // Copies 1 to 9 stand in view and the other ten at x 100, far past the edge at 20. With the
    // original, ten are drawn.
    for (int index = 1; index < 20; ++index) prop->Instantiate({index < 10 ? index : 100, 0, 0}, {});
    Shared<Graphics>().Capture();
    EXPECT_EQ(Shared<Graphics>().LastFrame().drawCalls, 1);
    // Triangles() lists corner indices, three to a triangle, hence the division.
    EXPECT_EQ(Shared<Graphics>().LastFrame().triangles,
              10 * std::ssize(set.Model("Prop")->GetModel()->parts[0].mesh->Triangles()) / 3);

    prop->SetPosition({-5, 0, 0});
    EXPECT_THAT(set.At(-5, 0), IsColor("#FF0000"));
    prop->SetActive(false);
    // Moved while inactive, it must neither show now nor come back at its old place.
    prop->SetPosition({-10, 0, 0});
    EXPECT_THAT(set.At(-10, 0), IsColor("#000040"));
    prop->SetActive(true);
    EXPECT_THAT(set.At(-10, 0), IsColor("#FF0000"));
}

TEST(SceneDrawing, ALargeMeshIsCulledInPiecesAndFollowsItsChanges) {
    Overhead set(R"("Field": {"ModelRenderer": {"material": "Red"}})");
    std::vector<Vector3> corners;
    std::vector<std::uint32_t> triangles;
    for (int x = -200; x < 200; x += 4) {
        for (int z = -200; z < 200; z += 4) {
            // Each triangle has legs of 8 on a grid of 4, so it covers its whole cell and the
            // field has no gaps. There are 100 * 100 = 10000 of them, of which the camera sees a
            // small part.
            for (const Vector3& corner : {Vector3(x, 0, z), Vector3(x, 0, z + 8), Vector3(x + 8, 0, z)}) {
                triangles.push_back(corners.size());
                corners.push_back(corner);
            }
        }
    }
    const auto mesh = std::make_shared<Mesh>();
    mesh->SetShape(corners, triangles);
    set.Model("Field")->SetMesh(mesh);
    // Two of the points are close to opposite corners of the view, where a piece culled too
    // eagerly would leave a hole.
    for (const float x : {-19.0f, 0.0f, 19.0f}) EXPECT_THAT(set.At(x, x / 2), IsColor("#FF0000"));
    EXPECT_LT(Shared<Graphics>().LastFrame().triangles, 1500);

    // The renderer keeps the mesh it was given, so a new shape must show without another SetMesh,
    // and with bounds that fit it.
    mesh->SetShape({{0, 0, 0}, {0, 0, 4}, {4, 0, 0}}, {0, 1, 2});
    EXPECT_THAT(set.At(1, 1), IsColor("#FF0000"));
    EXPECT_THAT(set.At(-1, 1), IsColor("#000040"));
    // Index 1 has no corner in a list of one, so the shape is refused before it can be drawn.
    EXPECT_THROW(mesh->SetShape({{0, 0, 0}}, {0, 0, 1}), std::out_of_range);
}

TEST(SceneDrawing, ATrailFadesAndCanBeCleared) {
    Overhead set(R"("Shot": {"position": [-8, 0, 0],
                             "Trail": {"seconds": 0.5, "width": 2, "colors": "#00FF00", "material": {"blend": "Alpha"}}})");
    const Ref<Node> shot = set.root->Find("Shot");
    // 48 steps of a third bring the shot from -8 to 8. The trail at x 3 was laid 15 frames ago and
    // still shows; at -5 it was laid 39 frames ago and has faded.
    for (int frame = 0; frame < 48; ++frame) {
        shot->SetPosition(shot->Position() + kRight / 3.0f);
        set.harness.Frame();
    }
    EXPECT_THAT(set.At(3, 0), IsColor("#00FF00"));
    EXPECT_THAT(set.At(-5, 0), IsColor("#000040"));
    shot->GetComponent<Trail>()->Clear();
    EXPECT_THAT(set.At(3, 0), IsColor("#000040"));
}

TEST(SceneDrawing, ParticlesFlyAndStayBehindUnlessAttached) {
    Overhead set(R"("Effect": {"ParticleEffect": {"layers": {
        "thrown": {"burst": 1, "life": 9, "toward": "Forward", "speed": 5, "size": 2, "texture": "Effects/Square", "colors": "#FF0000", "blend": "Alpha"},
        "held": {"burst": 1, "life": 9, "attached": true, "size": 2, "texture": "Effects/Square", "colors": "#00FF00", "blend": "Additive"}}}})");
    set.harness.Advance(1);
    set.root->Find("Effect")->SetPosition({6, 0, 0});
    // After one second at speed 5 the thrown particle is at z 5, and it stays at x 0 when the node
    // moves. The held one follows to x 6, where additive green keeps the blue of the background.
    EXPECT_THAT(set.At(0, 5), IsColor("#FF0000"));
    EXPECT_THAT(set.At(6, 0), IsColor("#00FF40"));
    EXPECT_THAT(set.At(0, 0), IsColor("#000040"));
}

TEST(Camera, AViewportLeavesBlackBarsAndScreenPointsRoundTrip) {
    Overhead set(R"("Dot": {"position": [3, 0, 4], "ModelRenderer": {"shape": "Plane", "material": "Red"}})");
    const Ref<Camera> camera = Camera::Main();
    camera->viewport = {0.1f, 0, 0.8f, 1};
    EXPECT_THAT(set.At(3, 4), IsColor("#FF0000"));
    const Pixels picture = Shared<Graphics>().CaptureSettled();
    // The viewport starts at 0.1 of 200 pixels, so 19 is the last column of the bar and 20 the
    // first of the scene.
    EXPECT_THAT(ColorAt(picture, {19, 50}), IsColor("#000000"));
    EXPECT_THAT(ColorAt(picture, {20, 50}), IsColor("#000040"));

    const Vector3 point = camera->WorldToScreenPoint({3, 0, 4});
    // The viewport is still centered on 100 and keeps its full height, so x is 100 + 3 * 5 and y
    // is 50 + 4 * 5. The third number is the depth.
    EXPECT_LT(glm::distance(point, Vector3(115, 70, 10)), 0.01f);
    const Ray ray = camera->ScreenPointToRay(point);
    // The camera is 10 above the ground and the ray points down, so this distance along it ends at
    // y 0.
    EXPECT_LT(glm::distance(ray.At(-10 / ray.direction.y), Vector3(3, 0, 4)), 0.01f);
}

TEST(SceneDrawing, TheGalleryDrawsAtAnySize) {
    EngineHarness harness;
    const Ref<Node> shot = EngineHarness::Spawn("Render/Gallery")->Find("Shot");
    for (int frame = 0; frame < 14; ++frame) {
        shot->SetPosition(shot->Position() + Vector3(0.5f, 0, 0.01f * frame));
        harness.Frame();
    }
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
        Screen::SetSize(size.x, size.y);
        const Pixels picture = Shared<Graphics>().CaptureSettled();
        EXPECT_GT(ColorAt(picture, Camera::Main()->WorldToScreenPoint(shot->Position())).r, 0.95f);
        KeepScreenshot("Gallery" + std::to_string(size.x));
    }
    Screen::SetSize(0, 1);
    // A width of 0 still gives a picture of one pixel, 4 bytes.
    EXPECT_EQ(Shared<Graphics>().Capture().bytes.size(), 4u);
    EXPECT_THAT(harness.Errors(), testing::IsEmpty());
}

}  // namespace
