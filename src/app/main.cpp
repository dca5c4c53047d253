// The desktop program's entry point.
#include <QApplication>
#include <QIcon>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/start_up.h"
#include "game/game.h"
#include "ui/fonts/fonts.h"
#include "ui/layout/widget_helpers.h"
#include "ui/list_accessibility.h"
#include "ui/qt_screen.h"
#include "ui/translation/translations.h"

namespace {

// How long the program's end waits for the music to close its sound device.
constexpr std::chrono::milliseconds kMusicCloseTimeout{100};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QApplication::setWindowIcon(QIcon(ProgramPicture(QStringLiteral(":/pictures/icon.png"))));
    SetUpFonts();
    InstallQtTranslations();
    InstallListAccessibility();

    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    QtScreen screen(programFolder);
    Game game(screen, ClockSeededRandom(), programFolder);
    screen.Attach(game);
    screen.onEnded = [] { QCoreApplication::exit(0); };
    screen.RunRules([&] { StartUp(screen, game); });
    const int status = screen.Ended() ? 0 : QApplication::exec();
    // The windows are gone and nothing is left to save. A soundfont still loading or a sound
    // server holding the device's last block would keep the process for a second or two: it ends
    // now instead, and the system closes the device.
    if (!screen.BackgroundMusic().Close(kMusicCloseTimeout)) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
