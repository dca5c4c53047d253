#pragma once

// The file of the program's own settings (the draft's pace): on Windows beside the program, which
// writes nothing outside its folder but the files the player saves; on Linux in the user's
// configuration folder ($XDG_CONFIG_HOME/kelvoro2/, by default ~/.config/kelvoro2/), made by the
// first setting kept.

#include <QString>

QString ProgramSettingsFile();
