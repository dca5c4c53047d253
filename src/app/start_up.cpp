/*
 * Sets up the main window before anything else, hides the status window before showing the main
 * one, and starts the game last.
 */
#include "app/start_up.h"

#include <QMdiSubWindow>

#include "flow/user_actions.h"
#include "ui/main_window.h"

void StartUp(QtScreen& screen, Game& game) {
    screen.MainWindow().SetUpMainWindow();
    StartProgram(game);
    screen.BackgroundMusic().RunStartupMIDI(screen.MusicPath("tn_midi01.mid"));
    screen.StatusSubWindow().hide();
    screen.MainWindow().show();
    screen.PlayMusic(screen.MusicPath("Game29_2.mid"), true);
    StartNewGame(game);
}
