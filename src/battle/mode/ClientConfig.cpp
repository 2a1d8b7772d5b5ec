/*
 * Reads the file into a map with plain text keys, then turns each key into an element, so an
 * unknown name ends the load with an error that names both file and key.
 */
#include "battle/mode/ClientConfig.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Registration.h"

namespace {

struct ClientConfigFile {
    static void Describe(Engine::Fields<ClientConfigFile>& fields) {
        fields.Add("SkillSprites", &ClientConfigFile::spritesByName);
    }

    Engine::OrderedMap<std::string, std::shared_ptr<Engine::Sprite>> spritesByName;
};

}  // namespace

std::shared_ptr<ClientConfig> ClientConfig::Load(const Engine::AssetFile& file) {
    ClientConfigFile written;
    Engine::ReadJson(written, file.ReadDocument().Root());

    auto config = std::make_shared<ClientConfig>();
    for (const auto& [name, sprite] : written.spritesByName) {
        const auto element = Engine::ParseEnum<Orbisvale::EElement>(name);
        if (!element) throw Engine::AssetError(fmt::format("{}: {} is no element", file.path, name));
        // An element that the file leaves out gets no entry, so a lookup has to allow for that.
        config->SkillSprites[*element] = sprite;
    }
    return config;
}
