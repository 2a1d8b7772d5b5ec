/*
 * Opens the game mode dialog and taps OK, which must run the caller's handler once and destroy the
 * dialog, leaving the reference to it empty.
 */
#include "framework/startup/GameModeDialog.h"
#include "framework/ui/UIService.h"
#include "framework/ui/UITest.h"

namespace {

using GameModeDialogTest = UITest;

TEST_F(GameModeDialogTest, TellsItsCallerWhenItIsClosed) {
    const auto dialog = Await(UIService::CreateDialog<Orbisvale::GameModeDialog>());
    int calls = 0;
    dialog->OnSelectedGameMode = [&] { ++calls; };
    Await(dialog->Show());
    player.WaitAndTap("OK");
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dialog);
}

}  // namespace
