// What a player has reached on each stage, and how the players compare.
#pragma once

#include "server/routes/Call.h"

namespace Server {

Reply GetProgress(Call& call);
Reply GetLeaderboard(Call& call);

/// The player's row of the progress table; absent while the stage is locked.
std::optional<Row> FindProgress(const Context& context, PlayerId player, const Stage& stage);
/// True when it was locked until now.
bool UnlockStage(const Context& context, PlayerId player, const Stage& stage);
void UnlockEndless(const Context& context, PlayerId player, const Stage& stage);

void RecordRun(const Context& context, PlayerId player, const Stage& stage, int kills, bool bossDefeated);
/// Opens endless mode and the next stage, and raises the difficulty. True when that stage is new to the player.
bool RecordWin(const Context& context, PlayerId player, const Stage& stage);

}  // namespace Server
