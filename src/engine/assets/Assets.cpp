#include "engine/assets/Assets.h"

#include <filesystem>
#include <map>
#include <typeindex>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/JsonStream.h"
#include "engine/platform/Files.h"
#include "engine/scene/Application.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

/// Each kind's folder is listed once, when it is first asked about.
class Catalogue {
public:
    const ByName<AssetFile>& Folder(std::string_view kind) {
        if (const auto known = kinds.find(kind); known != kinds.end()) return known->second;
        ByName<AssetFile>& files = kinds[std::string(kind)];
        for (const std::string& root : Application::Current().Settings().assetFolders)
            Scan(kind, fs::path(root) / kind, files);
        return files;
    }

private:
    /// The buffers and pictures that lie beside a .gltf belong to it, and have no address of their own.
    static bool HasAnAddress(std::string_view kind, std::string_view extension) {
        return kind != "models" || extension == ".glb" || extension == ".gltf";
    }

    static void Scan(std::string_view kind, const fs::path& folder, ByName<AssetFile>& files) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
            const std::string extension = entry.path().extension();
            if (!entry.is_regular_file() || extension.empty() || !HasAnAddress(kind, extension)) continue;
            const std::string path = entry.path();
            const std::size_t start = folder.native().size() + 1;
            const std::string address = path.substr(start, path.size() - extension.size() - start);
            // An SVG is the source of the picture that the build bakes from it at the same address.
            const auto [found, isNew] = files.try_emplace(address, AssetFile{address, path, extension});
            if (!isNew && found->second.extension == ".svg") found->second = AssetFile{address, path, extension};
        }
    }

    ByName<ByName<AssetFile>> kinds;
};

struct AssetCache {
    std::map<std::type_index, ByName<std::shared_ptr<void>>> byType;
    /// A file that failed is not read again: asking once more gives the same error.
    std::map<std::type_index, ByName<std::string>> failures;
};

}  // namespace

std::string AssetFile::ReadBytes() const {
    auto bytes = Files::Read(path);
    if (!bytes) throw AssetError(path + ": cannot be read");
    return std::move(*bytes);
}

JsonDocument AssetFile::ReadDocument() const {
    return JsonDocument(ReadBytes(), {.file = path, .authored = true});
}

const AssetFile* Assets::Find(std::string_view folder, std::string_view address) {
    const auto& files = Shared<Catalogue>().Folder(folder);
    const auto found = files.find(address);
    return found == files.end() ? nullptr : &found->second;
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::vector<std::string> addresses;
    for (const auto& [address, file] : Shared<Catalogue>().Folder(folder)) addresses.push_back(address);
    return addresses;
}

const AssetFile& Assets::Config(std::string_view name) {
    return Detail::RequireFile("config", name);
}

const AssetFile& Detail::RequireFile(std::string_view folder, std::string_view address) {
    const AssetFile* file = Assets::Find(folder, address);
    if (!file) throw AssetError(fmt::format("\"{}\" was not found among the {}", address, folder));
    return *file;
}

std::shared_ptr<void> Detail::RequireAsset(const std::type_info& type, std::string_view folder,
                                           std::string_view address, AssetLoader load) {
    auto& cache = Shared<AssetCache>();
    auto& loaded = cache.byType[type];
    if (const auto found = loaded.find(address); found != loaded.end()) return found->second;
    auto& failures = cache.failures[type];
    if (const auto failed = failures.find(address); failed != failures.end()) throw AssetError(failed->second);

    const AssetFile& file = RequireFile(folder, address);
    try {
        return loaded[file.address] = load(file);
    } catch (const std::exception& error) {
        const std::string_view problem = error.what();
        throw AssetError(failures[file.address] =
                             problem.starts_with(file.path) ? error.what() : fmt::format("{}: {}", file.path, problem));
    }
}

bool Detail::IsAssetLoaded(const std::type_info& type, std::string_view address) {
    return Shared<AssetCache>().byType[type].contains(address);
}

Ref<Node> Detail::RequireTemplate(std::string_view address) {
    return Shared<TemplateLibrary>().Require("templates", address);
}

bool Detail::IsTemplateLoaded(std::string_view address) {
    return Shared<TemplateLibrary>().IsLoaded(Assets::Find("templates", address));
}

}  // namespace Engine
