/*
 * Answers for a player's heroes and weapons by matching the content's gear list against the rows
 * of the gear table. Reads go through OwnedGear, so the lists, the single hero and the equipped
 * pair agree on what counts as owned. Equipping checks ownership by the same path, then writes,
 * then answers with the new pair. GiveGear adds the rows, after a look for an existing one.
 */
#include "server/routes/Roster.h"

namespace Server {
namespace {

struct Owned {
    std::int64_t id = 0;
    bool isEquipped = false;
    Json record;
};

// The kind is stored as the enum's number, so renumbering EGearKind would change the meaning of
// rows already written.
std::optional<Row> FindRow(const Context& context, PlayerId player, const Gear& gear) {
    return context.db.First("SELECT id, equipped FROM gear WHERE player = ? AND kind = ? AND code = ?", player,
                            static_cast<int>(gear.kind), gear.code);
}

/// In the content's order. What has since been taken out of the content is left out.
std::vector<Owned> OwnedGear(const Call& call, EGearKind kind) {
    std::vector<Owned> owned;
    for (const Gear& gear : call.content.gear) {
        if (gear.kind != kind) continue;
        const auto row = FindRow(call, call.player, gear);
        if (!row) continue;
        owned.push_back({row->Int("id"), row->Flag("equipped"), gear.record});
        // Puts the row's id in the record, because RequireOwned looks for that id when the client
        // sends it back.
        owned.back().record.update({{"id", row->Int("id")}, {"userId", call.player}});
    }
    return owned;
}

Json RequireOwned(const Call& call, EGearKind kind, int id) {
    const auto owned = OwnedGear(call, kind);
    const Owned* found = FindById(owned, id);
    if (!found) throw NotFound(kind == EGearKind::Hero ? "hero" : "weapon");
    return found->record;
}

/// The first one until the player chooses.
Json Equipped(const Call& call, EGearKind kind) {
    const auto owned = OwnedGear(call, kind);
    if (owned.empty()) return nullptr;
    const auto chosen = std::ranges::find_if(owned, &Owned::isEquipped);
    // An equipped piece that has left the content is not in the list, so the first one stands in
    // for it too.
    return (chosen == owned.end() ? owned.front() : *chosen).record;
}

Reply List(const Call& call, EGearKind kind) {
    Json items = Json::array();
    for (Owned& owned : OwnedGear(call, kind)) items.push_back(std::move(owned.record));
    return Success({{"items", std::move(items)}, {"nextCursor", nullptr}});
}

Reply Equip(Call& call, EGearKind kind, std::string_view key) {
    const int id = call.Body()[key].Integer();
    // Called for its refusal: the update clears the flag of every row of the kind that does not
    // match, so an id the player lacks would leave nothing equipped. With rows 4, 7 and 9,
    // equipping 7 writes 0, 1 and 0.
    RequireOwned(call, kind, id);
    call.db.Run("UPDATE gear SET equipped = (id = ?) WHERE player = ? AND kind = ?", id, call.player,
                static_cast<int>(kind));
    return GetRoster(call);
}

}  // namespace

Reply ListHeroes(Call& call) {
    return List(call, EGearKind::Hero);
}

Reply GetHero(Call& call) {
    return Success(RequireOwned(call, EGearKind::Hero, call.ArgumentId()));
}

Reply ListWeapons(Call& call) {
    return List(call, EGearKind::Weapon);
}

Reply GetRoster(Call& call) {
    return Success(
        {{"equippedHero", Equipped(call, EGearKind::Hero)}, {"equippedWeapon", Equipped(call, EGearKind::Weapon)}});
}

Reply EquipHero(Call& call) {
    return Equip(call, EGearKind::Hero, "userHeroId");
}

Reply EquipWeapon(Call& call) {
    return Equip(call, EGearKind::Weapon, "userWeaponId");
}

bool OwnsGear(const Context& context, PlayerId player, const Gear& gear) {
    return FindRow(context, player, gear).has_value();
}

void GiveGear(const Context& context, PlayerId player, const Gear& gear) {
    if (OwnsGear(context, player, gear)) return;
    context.db.Run("INSERT INTO gear (player, kind, code) VALUES (?, ?, ?)", player, static_cast<int>(gear.kind),
                   gear.code);
}

void GiveStarterGear(const Context& context, PlayerId player) {
    for (const Gear& gear : context.content.gear) {
        if (gear.isStarter) GiveGear(context, player, gear);
    }
}

}  // namespace Server
