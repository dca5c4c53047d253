// The desktop program's entry point.
#include <QApplication>
#include <QIcon>

#include "game/game.h"
#include "ui/fonts.h"
#include "ui/qt_screen.h"
#include "ui/start_up.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    SetUpFonts();
    InstallQtTranslations();

    // applicationDirPath needs the application object made above.
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    QtScreen screen(programFolder);
    // The game holds on to the screen's services, so it is declared after the screen and destroyed
    // before it.
    Game game(screen, ClockSeededRandom(), programFolder);
    screen.Attach(game);
    screen.onEnded = [] { QCoreApplication::exit(0); };
    screen.RunRules([&] { Main(screen, game); });
    // exit() does nothing before exec() runs, so an end reached during RunRules is caught here.
    if (screen.Ended()) {
        return 0;
    }
    return QApplication::exec();
}
