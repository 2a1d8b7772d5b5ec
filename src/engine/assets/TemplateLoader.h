/// Turns template and scene files into node trees that lie outside the scene. docs/architecture.md has the format.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/JsonStream.h"

namespace Engine {

/// Owns the templates that have been read.
class TemplateLibrary {
public:
    /// Templates may refer to each other, so the one returned may still be reading its fields. Throws `AssetError`.
    Ref<Node> Require(std::string_view folder, std::string_view address);
    /// For extending: only a template that is whole.
    Ref<Node> RequireWhole(std::string_view address);
    bool IsLoaded(const AssetFile* file) const { return entries.contains(file); }

private:
    struct Entry {
        std::shared_ptr<Node> root;
        bool isWhole = false;
    };

    std::map<const AssetFile*, Entry> entries;
    std::vector<const AssetFile*> loadOrder;
};

/// Reads one file in two passes: first the nodes and components, then the fields, which may refer to any of them.
class TemplateLoader {
public:
    explicit TemplateLoader(const AssetFile& file);

    std::shared_ptr<Node> BuildStructure();
    void ReadFields();

private:
    std::shared_ptr<Node> MakeNode(const JsonInput& in);
    void Shape(Node& node, const JsonInput& in);
    void ShapeChild(Node& node, const JsonInput& in);
    void ShapeComponent(Node& node, const JsonInput& in);
    static void ReadProperty(Node& node, const JsonInput& in);
    void ReadFields(const JsonInput& in);
    void ReadComponent(Component& component, const JsonInput& in);
    Node* FindNode(const JsonInput& reference) const;

    const AssetFile& file;
    JsonDocument document;
    std::shared_ptr<Node> root;
    /// The component of each entry in the file, in the order in which both passes meet them.
    std::vector<Ref<Component>> components;
    std::size_t nextComponent = 0;
    /// The node whose component is being read.
    Node* current = nullptr;
};

}  // namespace Engine
