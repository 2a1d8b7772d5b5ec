/*
 * Builds a fan of triangles around a centre vertex and hands it to the node's `ModelRenderer`,
 * which must already be there.
 */
#include "battle/mode/CircleMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(CircleMesh);

void CircleMesh::Describe(Engine::Fields<CircleMesh>& fields) {
    fields.Add("radius", &CircleMesh::radius).Add("segments", &CircleMesh::segments);
}

void CircleMesh::GenerateMesh() {
    // Three corners are the least that enclose an area, and the floor keeps zero and negative
    // counts out of the division below.
    const auto count = static_cast<std::uint32_t>(std::max(segments, 3));
    std::vector<Engine::Vector3> corners{Engine::kZero};
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t segment = 0; segment < count; ++segment) {
        const float angle = 2 * Engine::kPi * static_cast<float>(segment) / static_cast<float>(count);
        corners.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius, 0);
        // Vertex 0 is the centre, so the rim starts at 1. With 36 segments the last triangle is
        // {0, 1, 36}: the modulo closes the circle.
        triangles.insert(triangles.end(), {0, (segment + 1) % count + 1, segment + 1});
    }

    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetShape(corners, std::move(triangles));
    GetComponent<Engine::ModelRenderer>()->SetMesh(std::move(mesh));
}
