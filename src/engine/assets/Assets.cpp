#include "engine/assets/Assets.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <thread>
#include <typeindex>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/JsonStream.h"
#include "engine/platform/Files.h"
#include "engine/render/Model.h"
#include "engine/scene/Application.h"
#include "engine/tasks/WorkerThreads.h"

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
    /// Loads under way on worker threads.
    std::map<std::type_index, ByName<std::shared_future<std::shared_ptr<void>>>> pending;
};

/// A battle names tens of models at once. They are read a few at a time, below the frame's share of the processor, so
/// that the frame goes on as they are read, however few cores the machine has.
struct AssetReaders {
    static constexpr int kNiceness = 10;
    WorkerThreads threads{std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4), kNiceness};
};

/// Keeps what `load` gives, or the error that it throws in words that name the file. A model read on a worker takes
/// here, on the main thread, the textures that other models and images share with it.
std::shared_ptr<void> Settle(std::type_index type, const AssetFile& file,
                             const std::function<std::shared_ptr<void>()>& load) {
    auto& cache = Shared<AssetCache>();
    try {
        std::shared_ptr<void> asset = load();
        if (type == typeid(Model) && asset) static_cast<Model*>(asset.get())->Settle();
        return cache.byType[type][file.address] = std::move(asset);
    } catch (const std::exception& error) {
        const std::string_view problem = error.what();
        throw AssetError(cache.failures[type][file.address] =
                             problem.starts_with(file.path) ? error.what() : fmt::format("{}: {}", file.path, problem));
    }
}

/// What was loaded or refused before, if anything was.
std::shared_ptr<void> Known(std::type_index type, std::string_view address) {
    auto& cache = Shared<AssetCache>();
    auto& loaded = cache.byType[type];
    if (const auto found = loaded.find(address); found != loaded.end()) return found->second;
    auto& failures = cache.failures[type];
    if (const auto failed = failures.find(address); failed != failures.end()) throw AssetError(failed->second);
    return nullptr;
}

bool IsPredictable() {
    return Application::Current().Settings().seed.has_value();
}

/// A template names its models under "model", as the components that draw them do, and the templates that it builds
/// on under "extends". Only so many templates are looked into for one.
constexpr std::size_t kMostPreparedTemplates = 200;

void GatherModels(std::string_view address, std::set<std::string, std::less<>>& visited,
                  std::vector<std::string>& models);

void GatherModelsIn(const JsonInput& value, std::set<std::string, std::less<>>& visited,
                    std::vector<std::string>& models) {
    const bool isObject = value.IsObject();
    if (!isObject && !value.IsArray()) return;
    for (std::size_t index = 0; index < (isObject ? value.ObjectSize() : value.ArraySize()); ++index) {
        const JsonInput member = value.At(index);
        if (isObject && member.IsText() && member.Key() == "model") {
            models.push_back(member.AsText());
        } else if (isObject && member.IsText() && member.Key() == "extends") {
            GatherModels(member.AsText(), visited, models);
        } else {
            GatherModelsIn(member, visited, models);
        }
    }
}

void GatherModels(std::string_view address, std::set<std::string, std::less<>>& visited,
                  std::vector<std::string>& models) {
    if (visited.size() >= kMostPreparedTemplates || !visited.emplace(address).second) return;
    const AssetFile* file = Assets::Find("templates", address);
    if (!file) return;
    try {
        const JsonDocument document = file->ReadDocument();
        GatherModelsIn(document.Root(), visited, models);
    } catch (const std::exception&) {
        // Reading the template says what is wrong with it.
    }
}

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
    if (std::shared_ptr<void> known = Known(type, address)) return known;
    const AssetFile& file = RequireFile(folder, address);
    // What a worker is loading is waited for rather than loaded twice.
    auto& pending = Shared<AssetCache>().pending[type];
    if (const auto loading = pending.find(file.address); loading != pending.end()) {
        const std::shared_future<std::shared_ptr<void>> result = loading->second;
        pending.erase(loading);
        return Settle(type, file, [&] { return result.get(); });
    }
    return Settle(type, file, [&] { return load(file); });
}

Task<std::shared_ptr<void>> Detail::RequireAssetOffFrame(std::type_index type, std::string_view folder,
                                                         std::string address, AssetLoader load) {
    if (std::shared_ptr<void> known = Known(type, address)) co_return known;
    const AssetFile& file = RequireFile(folder, address);
    auto& pending = Shared<AssetCache>().pending[type];
    auto [loading, isNew] = pending.try_emplace(file.address);
    if (isNew) {
        auto read = std::make_shared<std::packaged_task<std::shared_ptr<void>()>>([file, load] { return load(file); });
        loading->second = read->get_future().share();
        Shared<AssetReaders>().threads.Add([read] { (*read)(); });
    }
    const std::shared_future<std::shared_ptr<void>> result = loading->second;
    // Taken by a later frame, as any asset that was not loaded: the first to find it done, or in a predictable run the
    // next.
    co_await Wait::NextFrame();
    if (IsPredictable()) result.wait();
    while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await Wait::NextFrame();

    // Whoever woke first, or a reading on the frame meanwhile, has kept it.
    if (std::shared_ptr<void> known = Known(type, file.address)) co_return known;
    Shared<AssetCache>().pending[type].erase(file.address);
    co_return Settle(type, file, [&] { return result.get(); });
}

Task<> Detail::PrepareTemplate(std::string address) {
    // A predictable run reads them as the template is read, frame for frame as it always did.
    if (IsPredictable()) co_return;
    std::set<std::string, std::less<>> visited;
    std::vector<std::string> models;
    GatherModels(address, visited, models);
    // All are begun before any is waited for.
    std::vector<Task<std::shared_ptr<Model>>> loads;
    for (std::string& model : models) {
        if (Assets::Find(Model::kAssetFolder, model)) loads.push_back(Assets::RequireAsync<Model>(std::move(model)));
    }
    for (Task<std::shared_ptr<Model>>& load : loads) {
        try {
            co_await load;
        } catch (const AssetError&) {
            // Reading the template meets the same error, where it is reported as it always was.
        }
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
