/*
 * Builds a node tree from a template file and keeps it for later requests.
 * `TemplateLibrary::Require` enters the file in its map, lets a `TemplateLoader` build the nodes
 * and components, stores the root, and only then has the fields read. Field references between
 * templates may therefore form a circle, while extending needs a template whose fields are done.
 * Both passes must meet the component entries in the same order, as the second pairs them with
 * components by position alone.
 */
#include "engine/assets/TemplateLoader.h"

#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registration.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// An ASCII capital tells a component entry such as "AudioSource" from node keys such as "position"
// or "children".
bool NamesComponent(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

template <class Visit>
void ForEachMember(const JsonInput& object, const Visit& visit) {
    for (std::size_t index = 0; index < object.ObjectSize(); ++index) visit(object.At(index));
}

/// Every node that `path` leads to, from `node` or any of its descendants.
void CollectMatches(const Node& node, std::string_view path, std::vector<Node*>& matches) {
    if (Node* found = node.Find(path)) matches.push_back(found);
    for (const auto& child : node.ChildList()) CollectMatches(*child, path, matches);
}

// Empty steps and "." stay where they are, so the leading slash of "/Panel" costs nothing. Once a
// step leads nowhere, `from` stays null through the rest, and the result is null.
Node* Walk(Node* from, std::string_view path) {
    for (const std::string& step : Text::Split(path, '/')) {
        if (!from || step.empty() || step == ".") continue;
        from = step == ".." ? from->Parent() : from->Find(step);
    }
    return from;
}

}  // namespace

Ref<Node> TemplateLibrary::Require(std::string_view folder, std::string_view address) {
    const AssetFile& file = Detail::RequireFile(folder, address);
    // An entry without a root is still building its structure, and only `extends` loads templates
    // during that pass. Coming back to it therefore means a circle: A extends B, which extends A.
    if (const auto known = entries.find(&file); known != entries.end()) {
        if (!known->second.root) throw AssetError(file.path + " extends itself");
        return known->second.root.get();
    }

    // Entered before the loader runs, so that a nested request finds it. The reference holds while
    // nested loads add entries, since a `std::map` does not move its elements.
    Entry& entry = entries[&file];
    const std::size_t first = loadOrder.size();
    loadOrder.push_back(&file);
    try {
        TemplateLoader loader(file);
        // The root is stored before the fields are read: a template loaded during the second pass
        // can then refer back to this one.
        entry.root = loader.BuildStructure();
        loader.ReadFields();
        entry.isWhole = true;
        return entry.root.get();
    } catch (const std::exception& error) {
        // What was read on the way may refer to this one, so it goes too.
        for (; loadOrder.size() > first; loadOrder.pop_back()) entries.erase(loadOrder.back());
        // Any failure becomes an `AssetError`, the one type that `Assets::Load` catches.
        throw AssetError(error.what());
    }
}

Ref<Node> TemplateLibrary::RequireWhole(std::string_view address) {
    Ref<Node> root = Require("templates", address);
    const AssetFile* file = Assets::Find("templates", address);
    // Relies on `Find` giving the same catalogue entry that `Require` used as its key. A template
    // still reading its fields would be cloned half filled, so it is refused.
    if (!entries[file].isWhole) throw AssetError(file->path + " refers to a template that extends it");
    return root;
}

// The callback uses `root` and `current`, so node references can be resolved only in the second
// pass.
TemplateLoader::TemplateLoader(const AssetFile& file)
    : file(file),
      document(file.ReadBytes(),
               {file.path, true, [this](const JsonInput& reference) { return FindNode(reference); }}) {}

std::shared_ptr<Node> TemplateLoader::BuildStructure() {
    root = MakeNode(document.Root());
    // "ui/Shop" names the root "Shop"; without a slash `rfind` gives npos, and npos + 1 wraps to
    // 0, which takes the whole address. A "name" in the file is read later, in `Shape`, and wins.
    root->name = file.address.substr(file.address.rfind('/') + 1);
    Shape(*root, document.Root());
    return root;
}

// The base is cloned because the library keeps it for others: what this file changes must not
// reach it.
std::shared_ptr<Node> TemplateLoader::MakeNode(const JsonInput& in) {
    const auto base = in.Find("extends");
    if (!base) return std::make_shared<Node>();
    try {
        return Cloner::Clone(*Shared<TemplateLibrary>().RequireWhole(base->AsText()));
    } catch (const AssetError& error) {
        // Fails again at the "extends" member, so that the message leads to the file that asked
        // for the base.
        base->Fail(error.what());
    }
}

// Applies the members in file order. "extends" is passed over because `MakeNode` has dealt with it
// by now.
void TemplateLoader::Shape(Node& node, const JsonInput& in) {
    ForEachMember(in, [&](const JsonInput& member) {
        if (member.Key() == "children") {
            ForEachMember(member, [&](const JsonInput& child) { ShapeChild(node, child); });
        } else if (NamesComponent(member.Key())) {
            ShapeComponent(node, member);
        } else if (member.Key() != "extends") {
            ReadProperty(node, member);
        }
    });
}

// The key is a path from `node`. A node found there, as one from an extended template, is changed
// in place or removed by null; otherwise one is made. "Panel/Title" adds "Title" under "Panel",
// which must exist already: steps on the way are not created.
void TemplateLoader::ShapeChild(Node& node, const JsonInput& in) {
    const std::string_view path = in.Key();
    if (Node* existing = node.Find(path)) {
        if (in.IsNull()) return World::Discard(*existing);
        if (in.Find("extends")) in.Fail("this node is already there, so it cannot extend another template");
        return Shape(*existing, in);
    }

    const std::size_t slash = path.rfind('/');
    Node* parent = slash == std::string_view::npos ? &node : node.Find(path.substr(0, slash)).Get();
    if (!parent || in.IsNull()) in.Fail("there is no such node");
    const auto child = MakeNode(in);
    child->name = path.substr(slash + 1);
    // Placed before it is shaped, since an "index" among its properties is a position among the
    // parent's children.
    Shared<World>().Place(child, parent);
    Shape(*child, in);
}

void TemplateLoader::ShapeComponent(Node& node, const JsonInput& in) {
    const std::size_t hash = in.Key().find('#');
    const ComponentType* type = ComponentType::Find(in.Key().substr(0, hash));
    if (!type) in.Fail("unknown component type");

    // "AudioSource#2" skips one component of that type and takes the next; no number, or an
    // unreadable one, means the first. When too few exist, the entry adds one new component,
    // whatever its number.
    int toSkip = hash == std::string_view::npos ? 0 : Text::ParseInt(in.Key().substr(hash + 1)).value_or(1) - 1;
    for (const auto& existing : node.components) {
        if (existing->componentType != type || toSkip-- > 0) continue;
        if (in.IsNull()) return World::Discard(*existing);
        // Null entries return without adding to `components`, and `ReadFields` passes over them
        // too, which keeps the two passes in step.
        components.emplace_back(existing.get());
        return;
    }

    if (in.IsNull()) in.Fail("there is no such component to remove");
    const auto component = type->create();
    component->componentType = type;
    node.Adopt(component);
    components.emplace_back(component.get());
}

void TemplateLoader::ReadProperty(Node& node, const JsonInput& in) {
    const std::string_view key = in.Key();
    if (key == "name") {
        node.name = in.AsText();
    } else if (key == "tag") {
        node.tag = in.AsText();
    } else if (key == "active") {
        node.SetActive(in.AsBool());
    } else if (key == "position") {
        node.SetLocalPosition(ReadAs<Vector3>(in));
    } else if (key == "rotation") {
        node.SetLocalRotation(ReadAs<Quaternion>(in));
    } else if (key == "scale") {
        node.SetLocalScale(ReadAs<Vector3>(in));
    } else if (key == "index") {
        node.SetSiblingIndex(ReadAs<int>(in));
    } else if (key == "layer") {
        const auto layer = FindLayer(in.AsText());
        if (!layer) in.Fail("unknown layer " + in.Dump());
        node.SetLayer(*layer);
    } else {
        in.Fail("unknown property of a node");
    }
}

void TemplateLoader::ReadFields() {
    ReadFields(document.Root());
}

// Walks as `Shape` did, members in file order and children where they stand. A change to the order
// or to what is skipped in one must be made in the other, or fields go to the wrong component.
void TemplateLoader::ReadFields(const JsonInput& in) {
    if (in.IsNull()) return;
    ForEachMember(in, [&](const JsonInput& member) {
        if (member.Key() == "children") {
            ForEachMember(member, [&](const JsonInput& child) { ReadFields(child); });
        } else if (NamesComponent(member.Key()) && !member.IsNull()) {
            // The index moves on even when the reference is empty, so that later entries still
            // meet their own components.
            if (Component* component = components[nextComponent++]) ReadComponent(*component, member);
        }
    });
}

void TemplateLoader::ReadComponent(Component& component, const JsonInput& in) {
    // Paths that begin with a dot start from this node, so it is set before any field is read.
    current = component.GetNode();
    const ComponentType& type = component.Type();
    ForEachMember(in, [&](const JsonInput& field) {
        if (field.Key() == "enabled") {
            component.state.enabled = field.AsBool();
        } else if (!type.fields().ReadField(type.record(&component), field.Key(), field)) {
            field.Fail("unknown field");
        }
    });
}

// "./Icon" and "../Title" start at the node being read, "/Panel" at the root. Other paths are
// tried from the root, then from every node below it, where two matches are an error rather than a
// silent choice. Null means that nothing matched.
Node* TemplateLoader::FindNode(const JsonInput& reference) const {
    // A handler's name follows its node's after a colon.
    const std::string_view path = std::string_view(reference.AsText()).substr(0, reference.AsText().rfind(':'));
    if (path.starts_with('.')) return Walk(current, path);
    if (path.starts_with('/')) return Walk(root.get(), path);
    if (Node* direct = root->Find(path)) return direct;

    std::vector<Node*> matches;
    CollectMatches(*root, path, matches);
    if (matches.size() > 1) reference.Fail(fmt::format("could be {} or {}", matches[0]->Path(), matches[1]->Path()));
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace Engine
