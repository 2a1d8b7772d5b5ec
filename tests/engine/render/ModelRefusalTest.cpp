/*
 * Loads models that are broken, or that reach for files or memory beyond what a model may have,
 * and checks that the load fails with one logged error naming the cause. Many texts begin as a
 * good model and are then changed by a JSON Patch or by overwriting one word of a .glb, so that
 * one known thing is wrong. An EngineHarness, alone or inside a Folder, puts the files in place
 * and must live for as long as Assets looks for them. Its errors are read after the load. A few
 * cases check the other side: a link that stays inside the folder, and a padded description, still
 * load.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/render/Model.h"
#include "engine/render/ModelFiles.h"
#include "engine/scene/Application.h"
#include "support/TemporaryFolder.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;
using namespace ModelFiles;
using testing::ElementsAre;
using testing::HasSubstr;

/// The animated model as a .gltf, with its numbers in Bad.bin.
std::string AnimatedGltf(const char* patch) {
    // The description is parsed so that the name of the buffer's file can be set before the patch
    // runs. A patch may therefore replace that name: the case that turns the uri into the number 5
    // uses "replace", which fails on a member that does not exist.
    auto description = nlohmann::json::parse(Description());
    description["buffers"][0]["uri"] = "Bad.bin";
    return description.patch(nlohmann::json::parse(patch)).dump();
}

/// The painted model, with its numbers in Bad.bin and its picture in Red.png.
std::string Painted(const char* patch) {
    // An empty patch, "[]", leaves the model as it is. The tests use that as the mended file and
    // as the base for models with very many nodes.
    return PaintedGltf("Bad.bin", "Red.png", patch);
}

/// A KTX2 picture's header, and bytes whose base64 holds a "+".
std::string Ktx2() {
    // The twelve bytes are the identifier that opens a KTX2 file. The escape \xAB ends at the K
    // because K is no hex digit; a letter from A to F there would be read as part of the number.
    std::string ktx2 = std::string("\xABKTX 20\xBB\r\n\x1A\n", 12);
    // The identifier fills four groups of three bytes, so base64 starts a new group at the byte 0.
    // The group 249, 250, 251 then begins with the six bits 249 >> 2 = 62, which base64 writes as
    // "+".
    for (int byte = 0; byte < 256; ++byte) ktx2 += static_cast<char>(byte);
    return ktx2;
}

/// A model in a folder of its own, beside the files that it may name, with one more file just outside.
struct Folder {
    // Outside.bin holds the same numbers as Bad.bin, so a URI that climbs out of the folder points
    // at a file that exists and is well formed. Its refusal must then come from the path, not from
    // what lies there.
    explicit Folder(std::string description, std::string extension = ".gltf")
        : harness({.assets = {{"models/Folder/Bad" + extension, std::move(description)},
                              {"models/Folder/Bad.bin", Binary()},
                              {"models/Folder/Red.png", kRedPng},
                              {"models/Folder/Skin.ktx2", Ktx2()},
                              {"models/Outside.bin", Binary()}}}) {}

    // The file is looked up by its name without an extension, so this serves a .gltf and a .glb
    // alike. The result is dereferenced at once, so a Folder must be standing when this is called.
    static std::filesystem::path Path() { return std::filesystem::path(Assets::Find("models", "Folder/Bad")->path); }

    // Public, because the tests clear its log and read its errors.
    EngineHarness harness;
};

// Checks only that the load fails and that its one error speaks of the file. The exact wording of
// the causes is held by the tests below.
TEST(Model, CorruptFilesFailToLoad) {
    // The first two files are no whole .glb: one is empty and one is cut after 300 bytes. The
    // others go through Glb with a patch that makes a count, a length, an index or a link between
    // nodes disagree with the rest, or that names a file by an absolute path.
    const std::string files[] = {
        "",
        Glb().substr(0, 300),
        Glb(R"([{"op": "replace", "path": "/accessors/0/count", "value": 900}])"),
        Glb(R"([{"op": "replace", "path": "/accessors/1/count", "value": 2}])"),
        Glb(R"([{"op": "replace", "path": "/bufferViews/0/byteLength", "value": 9000}])"),
        Glb(R"([{"op": "replace", "path": "/skins/0/joints", "value": [1]}])"),
        Glb(R"([{"op": "add", "path": "/nodes/0/children", "value": [1]}])"),
        Glb(R"([{"op": "replace", "path": "/animations/0/channels/0/sampler", "value": 4}])"),
        Glb(R"([{"op": "add", "path": "/buffers/0/uri", "value": "/etc/passwd"}])"),
    };
    for (const std::string& file : files) {
        // A new harness for each file, as they share the name "Bad" and a failed load is
        // remembered. With one harness for the whole loop, the later files would not be read.
        EngineHarness harness({.assets = {{"models/Bad.glb", file}}});
        // The loop variable is a reference into the array, so the difference of the pointers is
        // the file's index: the file cut to 300 bytes prints 1. A copy in the loop would make this
        // meaningless.
        EXPECT_FALSE(Assets::Load<Model>("Bad")) << &file - files;
        // ElementsAre with one matcher also demands that there is exactly one error.
        EXPECT_THAT(harness.Errors(), ElementsAre(HasSubstr("Bad")));
    }
}

// Pairs a model with a part of the message that its refusal must log. Some parts are cut short,
// where an earlier case already holds the full wording or where the end does not matter.
TEST(Model, ARefusalNamesItsCause) {
    const std::string ktx2 = Ktx2();
    // The parser would have turned it into a space.
    ASSERT_THAT(Text::Base64(ktx2), HasSubstr("+"));

    // "%2E%2E" is ".." once decoded, so "Parts/%2E%2E/%2E%2E/Outside.bin" goes down one folder and
    // up two, and ends beside the model's folder. In paths such as "$.scenes[0].nodes[1]" the last
    // number is the place in the list: of [1, 3] it is the 3 that is refused, as three nodes have
    // the indices 0 to 2. The translation 1e39 is valid JSON and fits a double, but a float ends
    // near 3.4e38.
    const std::pair<std::string, std::string> cases[] = {
        {PaintedGltf("../Outside.bin", "Red.png"), R"(the URI "../Outside.bin" leads out of the folder)"},
        {PaintedGltf("Parts/%2E%2E/%2E%2E/Outside.bin", "Red.png"), "leads out of the folder"},
        {PaintedGltf("/etc/passwd", "Red.png"), R"(the URI "/etc/passwd" is an absolute path)"},
        {PaintedGltf("file:///etc/passwd", "Red.png"), "names a scheme"},
        {PaintedGltf("https://example.com/Bad.bin", "Red.png"), "names a scheme"},
        {PaintedGltf("Bad.bin%00.png", "Red.png"), R"(the URI "Bad.bin%00.png" holds a NUL: a model's files)"},
        {PaintedGltf("Gone.bin", "Red.png"), R"(the file "Gone.bin" that it names is missing)"},
        {PaintedGltf("Bad.bin", "Gone.png"), R"(the file "Gone.png" that it names is missing)"},
        {PaintedGltf("Bad.bin", "Skin.ktx2"), R"(the picture "Skin.ktx2" is a KTX2 image, not a PNG)"},
        {PaintedGltf("Bad.bin", DataUri("image/ktx2", ktx2)), R"(the picture "image 0" is a KTX2 image)"},
        {PaintedGltf("Bad.bin", DataUri("image/svg+xml", R"(<svg width="8" height="8"><style>.a{fill:red</style>)")),
         R"(the picture "image 0" is an SVG image, which the game does not read: SVG is baked into PNG by the build)"},
        {PaintedGltf(DataUri("application/gltf-buffer", Binary()), "data:image/png,%89PNG"), "not in base64"},
        {Painted(R"([{"op": "add", "path": "/extensionsRequired", "value": ["KHR_draco_mesh_compression"]},
                     {"op": "remove", "path": "/accessors/0/bufferView"}])"),
         "compressed with Draco (KHR_draco_mesh_compression), which is not supported"},
        {Painted(R"([{"op": "add", "path": "/extensionsUsed", "value": ["EXT_meshopt_compression"]},
                     {"op": "replace", "path": "/bufferViews/0/buffer", "value": 3}])"),
         "compressed with meshopt (EXT_meshopt_compression)"},
        {Painted(R"([{"op": "add", "path": "/extensionsRequired", "value": ["KHR_texture_transform"]}])"),
         R"(it requires the extension "KHR_texture_transform", which is not supported)"},
        {Painted(R"([{"op": "replace", "path": "/accessors/0/byteOffset", "value": -4}])"),
         "$.accessors[0].byteOffset: is negative"},
        {Painted(R"([{"op": "add", "path": "/bufferViews/0/byteOffset", "value": -4}])"),
         "$.bufferViews[0].byteOffset: is negative"},
        {Painted(R"([{"op": "replace", "path": "/accessors/0/bufferView", "value": 9}])"),
         "$.accessors[0].bufferView: leads nowhere, as there are 1 bufferViews"},
        {Painted(R"([{"op": "add", "path": "/accessors/0/sparse", "value": {"count": 1,
                        "indices": {"bufferView": 0, "byteOffset": -4, "componentType": 5125},
                        "values": {"bufferView": 0}}}])"),
         "$.accessors[0].sparse.indices.byteOffset: is negative"},
        {Painted(
             R"([{"op": "add", "path": "/bufferViews/-", "value": {"buffer": 0, "byteOffset": 200, "byteLength": 90}},
                     {"op": "replace", "path": "/images/0", "value": {"bufferView": 1, "mimeType": "image/png"}}])"),
         "a picture reaches beyond its buffer"},
        {AnimatedGltf(R"([{"op": "replace", "path": "/nodes/2/skin", "value": 4}])"),
         "$.nodes[2].skin: leads nowhere, as there are 1 skins"},
        // The times become 2 and 1.
        {AnimatedGltf(R"([{"op": "replace", "path": "/accessors/3/byteOffset", "value": 216}])"),
         "a clip's times go backwards"},
        {AnimatedGltf(R"([{"op": "replace", "path": "/accessors/4/type", "value": "VEC4"}])"),
         "a clip keys translation with values of the wrong type"},
        {Painted(R"([{"op": "add", "path": "/meshes/0/primitives/0/mode", "value": 0}])"),
         "a primitive is drawn as POINTS (mode 0): only triangles are drawn"},
        {Painted(R"([{"op": "add", "path": "/meshes/0/primitives/0/mode", "value": 3}])"),
         "a primitive is drawn as LINE_STRIP (mode 3)"},
        {Painted(R"([{"op": "remove", "path": "/meshes/0/primitives/0/attributes/POSITION"}])"),
         "a primitive has no POSITION"},
        {"{]", "not a valid .gltf file"},
        {Painted(R"([{"op": "replace", "path": "/asset/version", "value": "1.0"}])"),
         "glTF 1.0 is not read: export glTF 2.0"},
        // As glTF 1.0 has them: lists by name, and no asset.
        {R"({"meshes": {"box": {"primitives": []}}, "scene": "main"})", "glTF 1.0 is not read: export glTF 2.0"},
        {Painted(R"([{"op": "remove", "path": "/buffers/0/uri"}])"),
         "$.buffers[0]: has no uri: only the first buffer of a .glb may lie inside the file"},
        {PaintedGltf("", "Red.png"), "$.buffers[0].uri: is empty, and names no file"},
        {AnimatedGltf(R"([{"op": "replace", "path": "/buffers/0/uri", "value": 5}])"), "$.buffers[0].uri: is not text"},
        {AnimatedGltf(R"([{"op": "replace", "path": "/accessors/2/count", "value": 1}])"),
         "$.skins[0].inverseBindMatrices: the accessor 2 holds 1 of them, fewer than the skin's 2 joints"},
        {Painted(R"([{"op": "replace", "path": "/meshes/0/primitives/0/attributes/POSITION", "value": 9}])"),
         "$.meshes[0].primitives[0].attributes.POSITION: leads nowhere, as there are 6 accessors"},
        {Painted(R"([{"op": "replace", "path": "/scenes/0/nodes", "value": [1, 3]}])"),
         "$.scenes[0].nodes[1]: leads nowhere, as there are 3 nodes"},
        {AnimatedGltf(R"([{"op": "replace", "path": "/animations/0/channels/0/sampler", "value": 1}])"),
         "$.animations[0].channels[0].sampler: leads nowhere, as there are 1 samplers"},
        {Painted(R"([{"op": "replace", "path": "/nodes/2/translation", "value": [0, 1e39, 0]}])"),
         "$.nodes[2].translation[1]: 1e+39 is too large to be a number of the model"},
        {PaintedGltf("Bad.bin?x=1", "Red.png"), R"(the URI "Bad.bin?x=1" has a query ("?x=1"))"},
        {PaintedGltf("Bad.bin", "Red.png#top"), R"(the URI "Red.png#top" has a fragment ("#top"))"},
    };
    for (const auto& [description, cause] : cases) {
        Folder folder(description);
        // Emptied once the harness is up, so that the check at the end counts what the two loads
        // below have logged.
        folder.harness.log.clear();
        // Load reports a failure by a result that tests as false, whereas Require, below, throws.
        EXPECT_FALSE(Assets::Load<Model>("Folder/Bad")) << cause;
        // Mended, it would load; but a file that failed is not read again.
        std::ofstream(Folder::Path()) << Painted("[]");
        // The temporary stream above is destroyed at the end of its statement, which writes the
        // good model out to the disk. Require still throws, which shows that it answers from the
        // remembered failure.
        EXPECT_THROW(Assets::Require<Model>("Folder/Bad"), AssetError) << cause;
        // One error after two attempts: the second one throws without logging the cause again. The
        // message must hold both the file's name with its extension and the cause.
        EXPECT_THAT(folder.harness.Errors(), ElementsAre(AllOf(HasSubstr("Folder/Bad.gltf: "), HasSubstr(cause))));
    }
}

// Copies the four bytes out, since the position in the text need not be aligned for a 32-bit read.
// The word is taken in the machine's own byte order, so it matches the little-endian words of a
// .glb on a little-endian machine. The caller keeps at + 4 within the text.
std::uint32_t WordAt(std::string_view glb, std::size_t at) {
    std::uint32_t word = 0;
    std::memcpy(&word, glb.data() + at, sizeof word);
    return word;
}

// Takes the text by value, so the caller's model stays whole for the next case. The four bytes are
// overwritten in place and the size does not change, which lets a length disagree with the file
// around it.
std::string WithWord(std::string glb, std::size_t at, std::uint32_t word) {
    std::memcpy(glb.data() + at, &word, sizeof word);
    return glb;
}

// A .glb opens with 12 bytes: its magic, its version at 4 and its whole length at 8. Chunks
// follow, each with 8 bytes of header, the length first and then the type. The cases change one of
// these words, or the contents, and expect the message to give the numbers.
TEST(Model, AGlbIsHeldToItsOwnLengths) {
    const std::string glb = Glb();
    // Narrowed to 32 bits, as the lengths inside a .glb are words of that size.
    const auto size = static_cast<std::uint32_t>(glb.size());
    // The first chunk's header starts at 12, right after the file's own, and its first word is the
    // length of the JSON.
    const std::uint32_t json = WordAt(glb, 12);
    // The JSON starts at 20, after both headers, so the next chunk begins where it ends. With 1000
    // bytes of JSON the BIN chunk's length stands at 1020 and its data at 1028.
    const std::size_t binary = 20 + json;
    const std::uint32_t binaryLength = WordAt(glb, binary);
    // The expected numbers follow from the layout. A JSON chunk said to be as long as the whole
    // file starts at 20, so it reaches 20 bytes too far. For "xyz" the header's length is raised
    // by 3 as well, so the total agrees and the refusal falls on the three bytes left over, where
    // a chunk's header needs 8. The lengths raised by 8 remain multiples of 4, so that rule does
    // not answer in place of the one tested.
    const std::pair<std::string, std::string> cases[] = {
        // As a writer that counts the chunk's own header in its length makes it.
        {WithWord(glb, binary, binaryLength + 8),
         fmt::format("its BIN chunk gives a length of {} bytes, 8 more than the file holds after the chunk's header",
                     binaryLength + 8)},
        {WithWord(glb, 12, size), fmt::format("its JSON chunk gives a length of {} bytes, 20 more", size)},
        {WithWord(glb, 12, json - 2), fmt::format("its JSON chunk gives a length of {} bytes, which is not a multiple "
                                                  "of 4",
                                                  json - 2)},
        {GlbOf(Description(), Binary() + "!"),
         fmt::format("its BIN chunk gives a length of {} bytes, which is not a multiple of 4", Binary().size() + 1)},
        {WithWord(glb, 8, size + 4),
         fmt::format("its header gives a length of {} bytes, but the file holds {}", size + 4, size)},
        {WithWord(glb + "xyz", 8, size + 3), "its last 3 bytes are too few for the header of a chunk"},
        {WithWord(glb, 4, 1), "glTF 1.0 is not read: export glTF 2.0"},
        {WithWord(glb, 4, 3), "its header gives version 3, and only version 2 is read"},
        {"", "it does not begin with the header of a .glb"},
        {Glb(R"([{"op": "replace", "path": "/buffers/0/byteLength", "value": 0}])"),
         "$.buffers[0].byteLength: is 0, and a buffer holds at least one byte"},
        {Glb(R"([{"op": "replace", "path": "/buffers/0/byteLength", "value": 9000}])"),
         fmt::format("$.buffers[0].byteLength: is 9000, more than the {} bytes of the .glb's BIN chunk",
                     Binary().size())},
        {GlbOf(Description(), ""), "$.buffers[0]: has no uri, and the .glb has no BIN chunk to hold it"},
        {GlbOf(Description(R"([{"op": "add", "path": "/buffers/-", "value": {"byteLength": 4}}])"), Binary()),
         "$.buffers[1]: has no uri: only the first buffer of a .glb may lie inside the file"},
    };
    for (const auto& [file, cause] : cases) {
        // The name "Bad" is used again in each pass, so each pass needs an engine that has not yet
        // failed to load it.
        EngineHarness harness({.assets = {{"models/Bad.glb", file}}});
        EXPECT_FALSE(Assets::Load<Model>("Bad")) << cause;
        EXPECT_THAT(harness.Errors(), ElementsAre(AllOf(HasSubstr("Bad.glb: "), HasSubstr(cause))));
    }
}

TEST(Model, ALinkCannotLeadOutOfTheModelsFolder) {
    // Declared before the folders that link into it, so it is destroyed after them and the links
    // have their target throughout.
    const TemporaryFolder outside;
    outside.Write("Secret.bin", Binary());
    struct Case {
        std::string uri;
        std::string link;
        std::string target;
    };
    // The link is created under its name in the model's folder and points at the target. With
    // "Out" leading to the outside folder, "Out/Secret.bin" has no ".." in it and yet ends
    // outside, so looking at the URI's text would not be enough.
    const Case cases[] = {
        {"Out/Secret.bin", "Out", outside.Path()},
        {"Linked.bin", "Linked.bin", outside.Path() + "/Secret.bin"},
        {"System/passwd", "System", "/etc"},
        // Whether anything lies there is not told.
        {"Out/Nothing.bin", "Out", outside.Path()},
    };
    for (const auto& [uri, link, target] : cases) {
        Folder folder(PaintedGltf(uri, "Red.png"));
        // Made after the Folder, which creates the directory that the link goes into, and before
        // the load that meets it.
        std::filesystem::create_symlink(target, Folder::Path().parent_path() / link);
        EXPECT_FALSE(Assets::Load<Model>("Folder/Bad")) << uri;
        // The message is the same whether the target holds the file, as for Secret.bin, or not, as
        // for Nothing.bin. A "missing" there would tell a model's author what lies outside.
        EXPECT_THAT(folder.harness.Errors(),
                    ElementsAre(HasSubstr(fmt::format(R"(the URI "{}" leads out of the folder)", uri))));
    }

    // The model's own file is held to the models' folder in the same way.
    {
        const std::string linked = outside.Write("Linked.glb", Glb());
        EngineHarness harness({.assets = {{"models/Real.glb", Glb()}}});
        std::filesystem::create_symlink(linked,
                                        Application::Current().Settings().assetFolders.front() + "/models/Linked.glb");
        // The control: an ordinary file of the same contents loads from the same folder, so the
        // failure of "Linked" comes from the link.
        EXPECT_TRUE(Assets::Load<Model>("Real"));
        EXPECT_FALSE(Assets::Load<Model>("Linked"));
        EXPECT_THAT(harness.Errors(), ElementsAre(HasSubstr("Linked.glb: it is a link that leads out of its folder")));
    }

    // A link that stays inside is followed.
    Folder folder(PaintedGltf("Same/Bad.bin", "Same/Red.png"));
    // A relative target is resolved from the directory that holds the link, so "Same" is the
    // model's folder itself and "Same/Bad.bin" is its Bad.bin.
    std::filesystem::create_symlink(".", Folder::Path().parent_path() / "Same");
    EXPECT_TRUE(Assets::Load<Model>("Folder/Bad"));
    EXPECT_THAT(folder.harness.Errors(), testing::IsEmpty());
}

TEST(Model, WhatWouldOverwhelmTheParserIsRefusedBeforeItsTurn) {
    // The brackets are balanced and the text is valid JSON, so its depth is what remains to be
    // refused: 20,000 lists inside two objects, against a limit of 128 levels.
    const std::string deep =
        R"({"asset": {"version": "2.0", "extras": )" + std::string(20'000, '[') + std::string(20'000, ']') + "}}";
    // Numbers and picture are both inside the text, so what stands before the NUL is a whole model
    // that needs no other file. If reading stopped there, it would load and the "[" after it would
    // go unnoticed.
    const std::string embedded =
        PaintedGltf(DataUri("application/gltf-buffer", Binary()), DataUri("image/png", kRedPng));
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {".gltf", deep, "not a valid .gltf file: the JSON is nested too deeply: more than 128 levels"},
        {".glb", GlbOf(deep, Binary()), "not a valid .glb file: the JSON is nested too deeply: more than 128 levels"},
        // The parser would stop at the NUL, and take what came before it as the whole file.
        {".gltf", embedded + std::string(1, '\0') + "[", "a NUL byte"},
    };
    for (const auto& [extension, file, cause] : cases) {
        // The extension is passed on because it decides which reader the text must suit: the same
        // deep JSON is tried bare and inside a .glb.
        Folder folder(file, extension);
        EXPECT_FALSE(Assets::Load<Model>("Folder/Bad")) << cause;
        EXPECT_THAT(folder.harness.Errors(), ElementsAre(HasSubstr(cause)));
    }
}

TEST(Model, ADescriptionPaddedWithNulsIsStillRead) {
    // Some writers pad the description inside a .glb with NULs where spaces belong.
    EngineHarness harness({.assets = {{"models/Padded.glb", GlbOf(Description() + std::string(4, '\0'), Binary())}}});
    // The counterpart of the NUL case above. At the end of a .glb's JSON chunk NULs count as
    // padding, while in a .gltf a NUL with more text after it is refused.
    EXPECT_TRUE(Assets::Load<Model>("Padded"));
    EXPECT_THAT(harness.Errors(), testing::IsEmpty());
}

/// How far the process's peak of resident memory rises over what it holds as `work` begins.
std::int64_t PeakRiseOf(const std::function<void()>& work) {
    // Reads the peak from the status that Linux gives of the process, so the test depends on
    // /proc.
    const auto peak = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            // The line gives kilobytes. After the six characters of "VmHWM:" are dropped, stoll
            // skips the blanks and stops at the unit, and the shift by 10 turns kilobytes into
            // bytes: 2048 becomes 2,097,152.
            if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) << 10;
        }
        // Marks the test as failed but lets it run on, so a 0 cannot pass for a small rise.
        ADD_FAILURE() << "The process's status gives no peak";
        return 0LL;
    };
    // Brings the peak down to what is held now.
    std::ofstream("/proc/self/clear_refs") << "5";
    // Read after the reset above, whose temporary stream has been closed and so written out by
    // now.
    const std::int64_t before = peak();
    work();
    // The peak does not fall when memory is given back, so this also counts what the work took and
    // freed again before it returned.
    return peak() - before;
}

// The texts are a few hundred bytes long but ask for millions of elements. The load must be
// refused before that memory is taken, so the rise of the peak is measured along with the message.
TEST(Model, ASmallFileCannotTakeMuchMemory) {
    // Accessors without a buffer view are all zeros, however many they hold.
    const std::string vertices = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "accessors": [{"componentType": 5126, "count": 4000000, "type": "VEC3"}]})";
    // With CUBICSPLINE a key has three values: a tangent in, the value and a tangent out. The
    // 4,000,000 times therefore need 12,000,000 outputs, and the counts agree; the size alone is
    // at fault.
    const std::string keys = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{}],
        "animations": [{"samplers": [{"input": 0, "output": 1, "interpolation": "CUBICSPLINE"}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
        "accessors": [{"componentType": 5126, "count": 4000000, "type": "SCALAR"},
                      {"componentType": 5126, "count": 12000000, "type": "VEC3"}]})";
    // Four million matrices of 16 floats would unpack to 256 MB. The message shows that the wrong
    // type is what stops them.
    const std::string matrices = Text::Replace(vertices, R"("type": "VEC3")", R"("type": "MAT4")");
    const std::pair<std::string, std::string> cases[] = {
        {vertices, "it would take more than the 128 MB that one model may have, with its vertices"},
        {keys, "it would take more than the 128 MB that one model may have, with its keys of clips"},
        {matrices, "POSITION is the accessor 0, which is MAT4 where it should be VEC3"},
    };
    for (const auto& [description, cause] : cases) {
        Folder folder(description);
        // The Folder is built before the measuring starts, so the harness's own memory is not
        // counted as the load's.
        const std::int64_t rise = PeakRiseOf([] { EXPECT_FALSE(Assets::Load<Model>("Folder/Bad")); });
        // 150 MB is the model's 128 MB and 22 MB to spare for whatever else the load touches.
        EXPECT_LT(rise, std::int64_t{150} << 20) << cause;
        EXPECT_THAT(folder.harness.Errors(), ElementsAre(HasSubstr(cause)));
    }
}

TEST(Model, AModelMakesNoMoreThanOneModelMay) {
    nlohmann::json copies = nlohmann::json::parse(Painted("[]"));
    // The scene's list is emptied together with the nodes, since its old indices would otherwise
    // lead to nodes that have been replaced.
    copies["nodes"] = nlohmann::json::array();
    copies["scenes"][0]["nodes"] = nlohmann::json::array();
    // The loop includes its end, so it makes 10,001 nodes that draw the same mesh: one more than
    // the 10,000 copies allowed, from a single set of vertices.
    for (int node = 0; node <= 10'000; ++node) {
        copies["nodes"].push_back({{"mesh", 0}});
        copies["scenes"][0]["nodes"].push_back(node);
    }
    // Nodes that make nothing, but that the parser would keep as large records.
    nlohmann::json empty = nlohmann::json::parse(Painted("[]"));
    // Adds 500,001 empty objects, which passes the limit on values by themselves.
    for (int node = 0; node <= 500'000; ++node) empty["nodes"].push_back(nlohmann::json::object());
    // Several cases stand one step over a limit: 134217729 is 128 MB and one byte, and 65536 is
    // one more than 65535. The painted model has six accessors, so the one appended with "-" gets
    // the index 6 that the primitive then names. Its 12,000,003 corners are a multiple of 3, so
    // they form whole triangles, and at 4 bytes each they make the 48 MB.
    const std::pair<std::string, std::string> cases[] = {
        // Each vertex takes 40 bytes as the model keeps it, and more while it is read.
        {Painted(R"([{"op": "replace", "path": "/accessors/0",
                      "value": {"componentType": 5126, "count": 2000000, "type": "VEC3"}}])"),
         "it would take more than the 128 MB that one model may have, with its vertices and triangles"},
        // Only the triangles' corners, 48 MB of them as kept, are too many.
        {Painted(R"([{"op": "add", "path": "/accessors/-",
                      "value": {"bufferView": 0, "componentType": 5125, "count": 12000003, "type": "SCALAR"}},
                     {"op": "add", "path": "/meshes/0/primitives/0/indices", "value": 6}])"),
         "with its vertices and triangles"},
        {Painted(R"([{"op": "replace", "path": "/buffers/0/byteLength", "value": 134217729}])"), "with its buffers"},
        {copies.dump(), "more than 10000 copies of primitives"},
        {empty.dump(), "it holds more than 500000 values, the most that one model may have"},
        {AnimatedGltf(R"([{"op": "replace", "path": "/accessors/2",
                           "value": {"componentType": 5126, "count": 65536, "type": "MAT4"}}])"),
         "a skin has more joints or inverse binds than the 65535 that one model may have"},
        // Each element would be read over the next.
        {Painted(R"([{"op": "add", "path": "/bufferViews/0/byteStride", "value": 4}])"),
         "a buffer view's stride is shorter than the elements that it holds"},
    };
    for (const auto& [description, cause] : cases) {
        Folder folder(description);
        EXPECT_FALSE(Assets::Load<Model>("Folder/Bad")) << cause;
        EXPECT_THAT(folder.harness.Errors(), ElementsAre(HasSubstr(cause)));
    }
}

}  // namespace
