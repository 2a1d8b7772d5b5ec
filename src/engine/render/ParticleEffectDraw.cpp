// Where an effect's particles are, and what they look like, at the moment of drawing.
#include <algorithm>
#include <cmath>

#include "engine/core/Shared.h"
#include "engine/render/CameraPass.h"
#include "engine/render/EffectTextures.h"
#include "engine/render/ParticleEffect.h"

namespace Engine {
namespace {

/// Over the decals that mark zones.
constexpr int kGroundOrder = 10;
constexpr int kTrailPoints = 6;
/// A trail's width at its head, as a share of its particle's.
constexpr float kTrailWidth = 0.7f;
/// Motion is measured over this many seconds.
constexpr float kInstant = 0.01f;

}  // namespace

// Draws one layer in one camera pass. Nothing about a particle's motion is stored from frame to
// frame: `Resolve` works out its place and look from its age and seed, so the same moment gives
// the same picture in every pass. Pictures, trails and solids all start from that result.
class ParticleEffect::LayerDrawer {
public:
    LayerDrawer(const ParticleEffect& effect, const ParticleLayer& layer, CameraPass& pass)
        : effect(effect),
          layer(layer),
          pass(pass),
          node(*effect.GetNode()),
          scale(node.WorldScale()),
          sizeScale(std::abs(scale.x)),
          tint(effect.FlatColor()) {}

    void Draw(std::span<const Particle> particles) {
        if (particles.empty() || !IsSeen(particles)) return;
        if (layer.trail > 0) {
            pass.BeginQuads(BrushWith(*Shared<EffectTextures>().band.texture), node.Position());
            for (const Particle& particle : particles) DrawTrail(Resolve(particle));
        }
        // A model of the layer's own goes before a built-in shape. With neither, this is null and
        // the particles are drawn as flat pictures.
        if (const auto model = layer.model ? layer.model : Model::OfShape(layer.shape)) {
            return DrawSolids(*model, particles);
        }
        const Brush brush = BrushWith(layer.texture ? *layer.texture : *Shared<EffectTextures>().glow);
        layer.facing == EFacing::Ground ? pass.BeginGroundQuads(brush, kGroundOrder)
                                        : pass.BeginQuads(brush, node.Position());
        for (const Particle& particle : particles) DrawPicture(Resolve(particle));
    }

private:
    /// A particle as it is now.
    struct Shown {
        // Path and age are kept so that `PlaceAt` can be asked for other moments too, as the trail
        // and the velocity need.
        ParticleLayer::Path path;
        Vector3 origin;
        // The rotation that turns the path into the world: that of the node now if attached, else
        // that of the node at birth.
        Quaternion frame;
        float age;
        Vector3 position;
        Vector2 size;
        float angle;
        Color color;
        // Set only for layers that draw solids.
        Vector3 tumbleAxis;
    };

    // Tests one box around all origins, widened by the furthest that a particle can get from its
    // own.
    bool IsSeen(std::span<const Particle> particles) const {
        Bounds origins;
        for (const Particle& particle : particles) origins.Include(layer.attached ? node.Position() : particle.origin);
        // Ground particles are drawn at the ground and not at their own height, so the box must
        // take it in below a raised effect.
        if (layer.facing == EFacing::Ground) origins.Include(Flat(origins.min));
        // The reach is one distance for all directions, so it takes the largest scale of the three
        // axes.
        const float reach = layer.Reach() * std::max({sizeScale, std::abs(scale.y), std::abs(scale.z)});
        return pass.Sees({origins.min - reach, origins.max + reach});
    }

    Brush BrushWith(const Sprite& sprite) const {
        // Flat pictures are not drawn opaque; an opaque layer's pictures and trails blend by
        // alpha.
        const EBlend blend = layer.blend == EBlend::Opaque ? EBlend::Alpha : layer.blend;
        return {sprite.GetTexture(), {.blend = blend, .brightness = layer.brightness, .depthTest = true}};
    }

    // Every frame repeats the same rolls from the same seed, so their order is part of the look:
    // life first, as in `Spawn`, then the path, size, angle, spin and tumble axis. A roll put in
    // between changes all that follow it.
    Shown Resolve(const Particle& particle) const {
        ParticleDice dice(particle.seed);
        // The lower bound keeps the division by `life` below from dividing by zero.
        const float life = std::max(layer.life.At(dice.Roll()), kInstant);
        Shown shown{layer.PathOf(dice, particle.turn), layer.attached ? node.Position() : particle.origin,
                    layer.attached ? node.Rotation() : particle.rotation, effect.clock - particle.birth};
        // A staying particle runs through its curves again and again: with a life of 2 seconds it
        // is halfway at the age of 5.
        const float progress = layer.stays ? Repeat(shown.age / life, 1) : shown.age / life;
        shown.position = PlaceAt(shown, shown.age);
        shown.size = Vector2(1, layer.aspect) * (layer.size.At(dice.Roll()) * layer.sizes.At(progress) * sizeScale);
        shown.angle = layer.angle.At(dice.Roll());
        shown.angle += layer.spin.At(dice.Roll()) * shown.age;
        shown.color = layer.colors.At(progress) * tint;
        shown.color.a *= layer.alphas.At(progress);
        // Rolled last, so leaving it out for flat pictures shifts no other roll.
        if (layer.model || layer.shape != EShape::None) shown.tumbleAxis = dice.Direction();
        return shown;
    }

    // The path turns and scales with the effect, but the fall is taken off afterwards, along the
    // world's vertical, so gravity pulls down however the effect is turned.
    Vector3 PlaceAt(const Shown& shown, float age) const {
        return shown.origin + shown.frame * (layer.PositionAt(shown.path, age) * scale) -
               kUp * (layer.FallAt(age) * sizeScale);
    }

    /// A particle at rest counts as moving the way its effect faces.
    Vector3 VelocityOf(const Shown& shown) const {
        // Measured between two places rather than taken from the path's velocity, so that drag,
        // orbit, sway and fall count too. `position` must already be set.
        const Vector3 velocity = (PlaceAt(shown, shown.age + kInstant) - shown.position) / kInstant;
        return SqrLength(velocity) > 1e-4f ? velocity : shown.frame * kForward * 0.01f;
    }

    // Only the level part of the frame's heading counts, so a tilted effect still lays its
    // pictures flat.
    static Quaternion Yaw(const Shown& shown) {
        return LookRotation(Flat(shown.frame * kForward)) * AngleAxis(shown.angle, kUp);
    }

    void DrawPicture(Shown shown) {
        Vector3 right = pass.right;
        Vector3 up = pass.up;
        switch (layer.facing) {
            case EFacing::Camera:
                if (shown.angle != 0) {
                    // Turning about the view direction keeps the picture square to the camera.
                    const Quaternion roll = AngleAxis(-shown.angle, pass.forward);
                    right = roll * right;
                    up = roll * up;
                }
                break;
            case EFacing::Motion: {
                const Vector3 velocity = VelocityOf(shown);
                right = Normalized(glm::cross(Normalized(velocity), pass.forward));
                up = glm::cross(pass.forward, right);
                // Only motion across the view lengthens the picture. At 4 units a second across
                // it, a stretch of 0.1 adds 0.4; straight toward the camera it would add nothing.
                shown.size.y += glm::dot(velocity, up) * layer.stretch;
                break;
            }
            // Lies as a level picture does, but at the ground's height, whatever its path says.
            case EFacing::Ground: shown.position.y = CameraPass::kGroundHeight; [[fallthrough]];
            case EFacing::Level:
                right = Yaw(shown) * kRight;
                up = glm::cross(right, kUp);
                break;
            case EFacing::Upright:
                up = kUp;
                // Lifted by half its height, so that the particle's position is at its foot.
                shown.position.y += shown.size.y / 2;
                break;
        }
        const bool facesCamera = layer.facing == EFacing::Camera || layer.facing == EFacing::Motion;
        const auto add = facesCamera ? &CameraPass::AddBillboard : &CameraPass::AddQuad;
        (pass.*add)(shown.position, right * (shown.size.x / 2), up * (shown.size.y / 2), shown.color);
    }

    void DrawTrail(const Shown& shown) {
        std::array<RibbonPoint, kTrailPoints> ribbon;
        const Color color = shown.color * effect.trailColor;
        for (int index = 0; index < kTrailPoints; ++index) {
            const float behind = static_cast<float>(index) / (kTrailPoints - 1);
            // The trail is the particle's own path at earlier ages, so no past places are kept. It
            // is cut at birth: a trail of 0.5 seconds at the age of 0.2 reaches back 0.2. Width
            // and alpha both run out to zero at the tail.
            ribbon[index] = {PlaceAt(shown, shown.age - std::min(layer.trail, shown.age) * behind),
                             shown.size.x * kTrailWidth * (1 - behind), color.WithAlpha(color.a * (1 - behind))};
        }
        pass.AddRibbon(ribbon);
    }

    void DrawSolids(const Model& model, std::span<const Particle> particles) {
        const bool opaque = layer.blend == EBlend::Opaque;
        // Light falls on opaque and alpha-blended solids; the other blends show their colour
        // unlit.
        const Material look{.texture = layer.texture,
                            .blend = layer.blend,
                            .lit = opaque || layer.blend == EBlend::Alpha,
                            .doubleSided = layer.texture != nullptr,
                            .exposure = layer.brightness};
        for (const Particle& particle : particles) {
            const Shown shown = Resolve(particle);
            const Matrix4 matrix = ToMatrix(PoseOf(shown));
            for (const Model::Part& part : model.parts) {
                pass.AddMesh(*part.mesh, Surface::Of(part.material, look), matrix, shown.color);
            }
        }
    }

    BonePose PoseOf(const Shown& shown) const {
        // Width serves as depth too, so `aspect` changes only the height. The yaw stands for the
        // ground, level and upright facings; the lines below replace it for the other two.
        BonePose pose{shown.position, Yaw(shown), {shown.size.x, shown.size.y, shown.size.x}};
        if (layer.facing == EFacing::Camera) pose.rotation = AngleAxis(shown.angle, shown.tumbleAxis);
        // The quarter turn lays the model's upright axis along its motion.
        if (layer.facing == EFacing::Motion) pose.rotation = LookRotation(VelocityOf(shown)) * Euler(90, 0, 0);
        if (layer.facing == EFacing::Ground) pose.position.y = 0;
        return pose;
    }

    const ParticleEffect& effect;
    const ParticleLayer& layer;
    CameraPass& pass;
    const Node& node;
    const Vector3 scale;
    // Sizes and fall follow the x axis alone, and stay positive on a mirrored node.
    const float sizeScale;
    const Color tint;
};

void ParticleEffect::Submit(CameraPass& pass) {
    // Until the first `Restart` there may be fewer states than layers, so this check must come
    // before the walk through both.
    if (!running) return;
    auto state = states.begin();
    for (const auto& [name, layer] : layers) LayerDrawer(*this, layer, pass).Draw(state++->particles);
}

}  // namespace Engine
