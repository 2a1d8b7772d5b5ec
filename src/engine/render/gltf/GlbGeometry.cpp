/*
 * Turns glTF primitives into grouped vertex and triangle lists, in two passes. Reserve checks a
 * primitive's attribute types, charges its cost to the budget and adds its size to a group; Add
 * then reads, mirrors and places the vertices and appends them to that same group. Both find the
 * group through KeyOf, so the room planned is the room that is filled. A group's material and
 * picture are made when Add first reaches it, and TakeParts finally moves each group into a mesh
 * of its own.
 */
#include "engine/render/gltf/GlbGeometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/gltf/GlbNeighbours.h"

namespace Engine {
namespace {

// Negates X, which turns a right-handed space into a left-handed one: (3, 2, 1) becomes (-3, 2,
// 1).
constexpr Vector3 kMirror{-1, 1, 1};

/// glTF's colours are linear; the engine works in the screen's own.
PackedColor ToScreenColor(Vector4 linear) {
    // The sRGB curve: 0.5 becomes about 0.735. Its straight part also takes values below zero, for
    // which pow with this exponent would give NaN.
    const auto encode = [](float value) {
        return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
    };
    return Pack({encode(linear.r), encode(linear.g), encode(linear.b), linear.a});
}

// Replaces only as many components as the list holds: an emissive factor of three numbers keeps
// the fallback's fourth, and an empty list gives the whole fallback.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback) {
    for (int index = 0; index < std::min<int>(4, std::ssize(numbers)); ++index) {
        fallback[index] = static_cast<float>(numbers[index]);
    }
    return fallback;
}

PackedColor GlowOf(const tinygltf::Material& material) {
    // With an emissive texture, which is not read, the factor alone would light the whole surface.
    Vector4 glow = material.emissiveTexture.index < 0 ? ToVector(material.emissiveFactor, Vector4(0)) : Vector4(0);
    // This alpha is a flag and no opacity: 1 marks an unlit surface. ToScreenColor does not encode
    // alpha, so the flag arrives unchanged.
    glow.a = material.extensions.contains("KHR_materials_unlit") ? 1 : 0;
    return ToScreenColor(glow);
}

/// Pictures in other formats are named by extensions of the texture, which may keep a picture in a known format as
/// its `source` for readers without them.
int ImageOf(const tinygltf::Texture& texture) {
    if (texture.source >= 0) return texture.source;
    for (const char* extension : {"KHR_texture_basisu", "EXT_texture_webp", "MSFT_texture_dds"}) {
        const auto found = texture.extensions.find(extension);
        if (found != texture.extensions.end() && found->second.Get("source").IsInt()) {
            return found->second.Get("source").GetNumberAsInt();
        }
    }
    // KeyOf takes this for a material without a texture, so the surface is drawn in its plain
    // colours instead of being refused.
    return -1;
}

/// The modes of points and lines, by their names in the format.
constexpr std::pair<int, std::string_view> kUndrawnModes[] = {
    {TINYGLTF_MODE_POINTS, "POINTS"},
    {TINYGLTF_MODE_LINE, "LINES"},
    {TINYGLTF_MODE_LINE_LOOP, "LINE_LOOP"},
    {TINYGLTF_MODE_LINE_STRIP, "LINE_STRIP"},
};

// Comes before everything else in Reserve, because the later lookups of POSITION use at() and the
// triangle counts assume one of the three triangle modes.
void RequireSurface(const tinygltf::Primitive& primitive) {
    for (const auto& [mode, label] : kUndrawnModes) {
        if (primitive.mode == mode) {
            throw std::runtime_error(
                fmt::format("a primitive is drawn as {} (mode {}): only triangles are drawn", label, mode));
        }
    }
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != TINYGLTF_MODE_TRIANGLE_STRIP &&
        primitive.mode != TINYGLTF_MODE_TRIANGLE_FAN) {
        throw std::runtime_error(fmt::format("a primitive has the mode {}, which glTF does not know", primitive.mode));
    }
    if (!primitive.attributes.contains("POSITION")) throw std::runtime_error("a primitive has no POSITION");
}

// Bounds the work as well as the memory: a mesh that many nodes share is copied for each of them,
// and a tiny primitive would hardly show in the byte count.
constexpr std::size_t kMostCopies = 10'000;

// The base colour texture chooses its own set of coordinates: a texCoord of 1 gives "TEXCOORD_1".
// Reserve and ReadVertices both ask here, so the set that is checked is the set that is read.
std::string TexCoordOf(const tinygltf::Material& material) {
    return "TEXCOORD_" + std::to_string(material.pbrMetallicRoughness.baseColorTexture.texCoord);
}

/// The attributes that a primitive's vertices are read from, and the types that glTF gives each.
struct ReadAttribute {
    std::string name;
    int type;
    int otherType = -1;
};

// Must list whatever ReadVertices and AddWeights read. An attribute missing here would be read
// without its type being checked or its bytes being counted.
std::vector<ReadAttribute> AttributesRead(const tinygltf::Material& material, bool weighted) {
    std::vector<ReadAttribute> read{{"POSITION", TINYGLTF_TYPE_VEC3},
                                    {"NORMAL", TINYGLTF_TYPE_VEC3},
                                    {"COLOR_0", TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4},
                                    {TexCoordOf(material), TINYGLTF_TYPE_VEC2}};
    if (weighted) read.insert(read.end(), {{"JOINTS_0", TINYGLTF_TYPE_VEC4}, {"WEIGHTS_0", TINYGLTF_TYPE_VEC4}});
    return read;
}

/// Of a strip or a fan, each corner after the second makes a triangle.
std::size_t TrianglesMadeOf(const tinygltf::Primitive& primitive, std::size_t corners) {
    // Counts corners, not triangles. A list of 8 corners keeps 6 and drops the incomplete
    // triangle; a strip of 5 makes 3 triangles, so 9 corners. Below 3 the unsigned subtraction
    // would wrap around, hence the test.
    if (primitive.mode == TINYGLTF_MODE_TRIANGLES) return corners / 3 * 3;
    return corners < 3 ? 0 : (corners - 2) * 3;
}

std::string LabelOf(const tinygltf::Image& image, int index) {
    // A data URI holds the encoded picture itself and would flood a message, so such an image goes
    // by its name or its number.
    if (!image.uri.empty() && !image.uri.starts_with("data:")) return GlbNeighbours::Shown(image.uri);
    if (!image.name.empty()) return GlbNeighbours::Shown(image.name);
    return "image " + std::to_string(index);
}

}  // namespace

void GlbGeometry::Reserve(const tinygltf::Primitive& primitive, bool weighted) {
    RequireSurface(primitive);
    if (++copies > kMostCopies) {
        throw std::runtime_error(fmt::format(
            "it would make more than {} copies of primitives, the most that one model may have", kMostCopies));
    }
    const tinygltf::Material& material = MaterialOf(primitive);
    // Every accessor's type is known before anything is counted by it, so that no number is read as the wrong shape.
    std::size_t passing = 0;
    // The costs are added up, since ReadVertices holds all of its attributes at the same time.
    // Attributes that the primitive lacks cost nothing.
    for (const auto& [attribute, type, otherType] : AttributesRead(material, weighted)) {
        const auto found = primitive.attributes.find(attribute);
        if (found == primitive.attributes.end()) continue;
        file.RequireType(found->second, attribute, type, otherType);
        passing = GlbBudget::Plus(passing, file.ReadingBytes(found->second));
    }
    if (primitive.indices >= 0) file.RequireType(primitive.indices, "the indices", TINYGLTF_TYPE_SCALAR);

    const std::size_t vertexCount = file.CountOf(primitive.attributes.at("POSITION"));
    // Without indices each vertex is a corner once, in the order stored, as ReadTriangles numbers
    // them.
    const std::size_t indexCount = primitive.indices >= 0 ? file.CountOf(primitive.indices) : vertexCount;
    const std::size_t corners = TrianglesMadeOf(primitive, indexCount);
    // In an animated model each vertex carries joint weights, whether its mesh has a skin or not.
    const std::size_t vertexBytes = sizeof(MeshVertex) + (weighted ? sizeof(JointWeights) : 0);
    budget.Keep(GlbBudget::Times(vertexCount, vertexBytes), "vertices");
    budget.Keep(GlbBudget::Times(corners, sizeof(std::uint32_t)), "triangles");
    // While the primitive is read, beside its attributes: its vertices, and its corners as numbered, as read and as
    // triangles.
    passing = GlbBudget::Plus(passing, GlbBudget::Times(vertexCount, sizeof(MeshVertex)));
    // Three lists of numbers: the running numbers that ReadTriangles starts with, the indices as
    // read, and the finished triangles. A strip of 10 vertices without indices counts 10 + 10 + 24
    // = 44 numbers, or 176 bytes.
    const std::size_t allCorners = GlbBudget::Plus(vertexCount, GlbBudget::Plus(indexCount, corners));
    budget.Pass(GlbBudget::Plus(passing, GlbBudget::Times(allCorners, sizeof(std::uint32_t))),
                "vertices and triangles");

    // Creates the group if it is new, but leaves its material and picture to GroupFor, so that
    // nothing is decoded before the whole model has been counted.
    Group& group = groups[KeyOf(material)];
    group.plannedVertices += vertexCount;
    group.plannedTriangles += corners;
}

void GlbGeometry::Add(const tinygltf::Primitive& primitive, const Placement& placement) {
    const tinygltf::Material& material = MaterialOf(primitive);
    std::vector<MeshVertex> vertices = ReadVertices(primitive, material, placement.matrix);
    std::vector<std::uint32_t> triangles = ReadTriangles(primitive, vertices.size());
    // Returns before GroupFor, so a primitive without a whole triangle neither adds vertices nor
    // causes a picture to be read.
    if (triangles.empty()) return;

    // Mirroring turns every triangle inside out, unless the node was mirrored to begin with.
    if (glm::determinant(glm::mat3(placement.matrix)) >= 0) {
        // Swapping two corners reverses the winding: (0, 1, 2) becomes (0, 2, 1). ReadTriangles
        // returns whole triangles only, so the last step stays within the list.
        for (std::size_t corner = 0; corner < triangles.size(); corner += 3) {
            std::swap(triangles[corner + 1], triangles[corner + 2]);
        }
    }
    // Has to follow the swap, so that the normals are computed from the triangles in their final
    // order.
    if (!primitive.attributes.contains("NORMAL")) ComputeNormals(vertices, triangles);

    Group& group = GroupFor(material);
    // Taken before the vertices are appended, as the primitive's own numbering starts here: in a
    // group that holds 100 vertices, corner 2 becomes 102.
    const auto first = static_cast<std::uint32_t>(group.vertices.size());
    for (const std::uint32_t corner : triangles) group.triangles.push_back(first + corner);
    group.vertices.insert(group.vertices.end(), vertices.begin(), vertices.end());
    // Weights run parallel to the group's vertices. Either all placements of a model have joints
    // or none has, so the two lists never get out of step.
    if (placement.jointCount > 0) AddWeights(primitive, placement, vertices.size(), group);
}

std::vector<Model::Part> GlbGeometry::TakeParts() {
    std::vector<Model::Part> parts;
    // The map is ordered by key, so parts come out sorted by image, with the untextured ones
    // first. The groups are emptied by the moves, so this is called once, after the last Add.
    for (auto& [key, group] : groups) {
        parts.push_back({std::make_shared<Mesh>(), group.material});
        parts.back().mesh->Set(std::move(group.vertices), std::move(group.triangles), std::move(group.weights));
    }
    return parts;
}

GlbGeometry::GroupKey GlbGeometry::KeyOf(const tinygltf::Material& source) const {
    const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
    // Keyed by image and not by texture: two textures that show the same image can share a mesh.
    const int image = texture < 0 ? -1 : ImageOf(GlbFile::At(file.content.textures, texture));
    return {image, source.alphaMode, source.doubleSided};
}

const tinygltf::Material& GlbGeometry::MaterialOf(const tinygltf::Primitive& primitive) const {
    // Static, because a reference to it is returned. It stands in for a primitive that names no
    // material.
    static const tinygltf::Material kPlain;
    return primitive.material < 0 ? kPlain : GlbFile::At(file.content.materials, primitive.material);
}

GlbGeometry::Group& GlbGeometry::GroupFor(const tinygltf::Material& source) {
    const GroupKey key = KeyOf(source);
    Group& group = groups[key];
    // The entry usually exists already, made by Reserve, so its presence does not tell whether the
    // material was filled in; this flag does.
    if (!group.ready) {
        group.ready = true;
        Material& material = group.material;
        material.blend = source.alphaMode == "BLEND" ? EBlend::Alpha : EBlend::Opaque;
        // A cutoff of 0 stands for no alpha test, as for the modes other than MASK.
        material.cutoff = source.alphaMode == "MASK" ? static_cast<float>(source.alphaCutoff) : 0;
        material.doubleSided = source.doubleSided;
        if (std::get<int>(key) >= 0) material.texture = ReadPicture(std::get<int>(key));
        // Room for all reserved primitives at once, so that the lists need not grow and move while
        // Add appends to them.
        group.vertices.reserve(group.plannedVertices);
        group.triangles.reserve(group.plannedTriangles);
    }
    return group;
}

std::shared_ptr<Sprite> GlbGeometry::ReadPicture(int index) const {
    const tinygltf::Image& image = GlbFile::At(file.content.images, index);
    const std::string label = LabelOf(image, index);
    try {
        // A picture that turns out corrupt is logged as it is drawn, by this name.
        const std::string pictureName = fmt::format("{} in {}", label, name);
        return std::make_shared<Sprite>(Texture::FromFile({image.image.begin(), image.image.end()}, pictureName),
                                        pictureName);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("the picture \"{}\" is {}", label, error.what()));
    }
}

std::vector<Vector4> GlbGeometry::Attribute(const tinygltf::Primitive& primitive, const std::string& attribute,
                                            std::size_t count) const {
    const auto found = primitive.attributes.find(attribute);
    if (found == primitive.attributes.end()) return {};
    // A count of 0 switches the check off, which is how the positions are read: they set the count
    // that the other attributes must match.
    if (count > 0 && file.CountOf(found->second) != count) {
        throw std::runtime_error(attribute + " does not match the positions");
    }
    return file.ReadVectors(found->second);
}

std::vector<MeshVertex> GlbGeometry::ReadVertices(const tinygltf::Primitive& primitive,
                                                  const tinygltf::Material& material, const Matrix4& matrix) const {
    const auto& surface = material.pbrMetallicRoughness;
    const auto positions = Attribute(primitive, "POSITION", 0);
    const auto normals = Attribute(primitive, "NORMAL", positions.size());
    const auto colors = Attribute(primitive, "COLOR_0", positions.size());
    const auto uvs = Attribute(primitive, TexCoordOf(material), positions.size());
    // Normals need the inverse transpose to stay perpendicular under uneven scale: where X is
    // stretched by 2, a normal's X is halved before it is normalized.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const Vector4 baseColor = ToVector(surface.baseColorFactor, Vector4(1));

    // One vertex is filled again and again, so what an iteration does not set carries over: the
    // glow, and the base colour where the primitive has no colours of its own.
    MeshVertex vertex{.color = ToScreenColor(baseColor), .glow = GlowOf(material)};
    std::vector<MeshVertex> vertices(positions.size());
    for (std::size_t index = 0; index < positions.size(); ++index) {
        vertex.position = matrix * Vector4(Vector3(positions[index]) * kMirror, 1);
        if (!normals.empty()) vertex.normal = Normalized(normalMatrix * (Vector3(normals[index]) * kMirror));
        if (!uvs.empty()) vertex.uv = uvs[index];
        // Encoding takes a pow for each channel, so a run of equal colours is encoded once. The
        // factors are multiplied while still linear, before the encoding.
        if (!colors.empty() && (index == 0 || colors[index] != colors[index - 1])) {
            vertex.color = ToScreenColor(baseColor * colors[index]);
        }
        vertices[index] = vertex;
    }
    return vertices;
}

std::vector<std::uint32_t> GlbGeometry::ReadTriangles(const tinygltf::Primitive& primitive,
                                                      std::size_t vertexCount) const {
    std::vector<std::uint32_t> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices >= 0) indices = file.ReadIndices(primitive.indices);
    // Checked once here, before corners are used to look up vertices. Corners of an incomplete
    // last triangle are checked too.
    if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= vertexCount; })) {
        throw std::runtime_error("a triangle names a vertex that is not there");
    }
    if (primitive.mode == TINYGLTF_MODE_TRIANGLES) {
        indices.resize(TrianglesMadeOf(primitive, indices.size()));
        return indices;
    }

    std::vector<std::uint32_t> triangles;
    triangles.reserve(TrianglesMadeOf(primitive, indices.size()));
    for (std::size_t last = 2; last < indices.size(); ++last) {
        if (primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN) {
            triangles.insert(triangles.end(), {indices[0], indices[last - 1], indices[last]});
        } else {
            // Every second triangle of a strip runs the other way round, so its first two corners
            // are swapped: corners 0 to 3 give (0, 1, 2) and then (2, 1, 3).
            const std::size_t odd = last % 2;
            triangles.insert(triangles.end(), {indices[last - 2 + odd], indices[last - 1 - odd], indices[last]});
        }
    }
    return triangles;
}

void GlbGeometry::AddWeights(const tinygltf::Primitive& primitive, const Placement& placement, std::size_t count,
                             Group& group) const {
    const auto joints = Attribute(primitive, "JOINTS_0", count);
    const auto weights = Attribute(primitive, "WEIGHTS_0", count);
    const bool skinned = placement.skinned && !joints.empty() && !weights.empty();

    group.weights.reserve(group.plannedVertices);
    for (std::size_t index = 0; index < count; ++index) {
        JointWeights& bound = group.weights.emplace_back();
        // All four slots start at the placement's first joint. A mesh without a skin stays so, and
        // that joint is its own node's.
        bound.joints.fill(static_cast<std::uint16_t>(placement.firstJoint));
        // Negative weights count as nothing. A vertex whose total is 0 keeps the first joint
        // instead of being divided by zero.
        const float total = skinned ? glm::dot(glm::max(weights[index], 0.0f), Vector4(1)) : 0;
        if (total <= 0) continue;

        std::array<int, 4> order{0, 1, 2, 3};
        std::ranges::sort(order, std::greater(), [&](int slot) { return weights[index][slot]; });
        // Sorted from the largest, so the loop ends at the first weight that is not positive, and
        // joints named without weight are not checked. With firstJoint 10, joints (4, 9, 1, 0) and
        // weights (0.2, 0, 0.6, 0) give joint 11 at 0.75 and joint 14 at 0.25.
        for (std::size_t slot = 0; slot < 4 && weights[index][order[slot]] > 0; ++slot) {
            const auto joint = static_cast<std::size_t>(TruncateToInt(joints[index][order[slot]]));
            // A negative joint turns into a huge number in the cast above and is refused here as
            // well.
            if (joint >= placement.jointCount) throw std::runtime_error("a vertex names a joint that is not there");
            bound.joints[slot] = static_cast<std::uint16_t>(placement.firstJoint + joint);
            bound.weights[slot] = weights[index][order[slot]] / total;
        }
    }
}

}  // namespace Engine
