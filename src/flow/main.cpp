// The desktop program's entry point.
#include <QApplication>
#include <QIcon>
#include <QMdiSubWindow>

#include "flow/frm_orvex.h"
#include "flow/game.h"
#include "flow/game_flow.h"
#include "ui/fonts.h"
#include "ui/qt_screen.h"
#include "ui/translations.h"

namespace {

// The start-up: the main window, the state of no game, the music, then the first new game.
void Main(QtScreen& screen, Game& game) {
    screen.MainWindow().SetUpMainWindow();
    ResetGame(game);
    screen.BackgroundMusic().RunStartupMIDI(screen.MusicPath("tn_midi01.mid"));
    screen.StatusSubWindow().hide();
    screen.MainWindow().show();
    screen.PlayMusic(screen.MusicPath("Game29_2.mid"), true);
    NewGame(game);
}

}  // namespace

int main(int argc, char** argv) {
    // Constructed before everything else here, since the icon, the fonts and applicationDirPath
    // all rely on a living application object.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    SetUpFonts();
    InstallQtTranslations();

    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    QtScreen screen(programFolder);
    // The game keeps a reference to the screen, so the screen is declared first and, as locals die
    // in reverse order, outlives it.
    Game game(screen, ClockSeededRandom(), programFolder);
    screen.Attach(game);
    screen.onEnded = [] { QCoreApplication::exit(0); };
    screen.RunRules([&] { Main(screen, game); });
    // An end reached during start-up has to be caught here: an exit requested before exec begins
    // does not carry over to it, so the event loop would start and keep a finished program
    // running.
    if (screen.Ended()) {
        return 0;
    }
    return QApplication::exec();
}
