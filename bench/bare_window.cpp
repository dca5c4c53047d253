// The reference for the program's start: a bare Qt Widgets main window, shown as soon as the
// application exists. With --japanese-menu it carries the program's menu bar, texts and all;
// with --no-text it holds nothing.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--japanese-menu") == 0) {
        QMenu* game = window.menuBar()->addMenu(QStringLiteral("ゲーム(&G)"));
        game->addAction(QStringLiteral("スタート(&S)"));
        game->addSeparator();
        game->addAction(QStringLiteral("終了(&X)"));
        QMenu* help = window.menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
        help->addAction(QStringLiteral("The Kelvoro 2 ヘルプ(&H)..."));
        help->addSeparator();
        help->addAction(QStringLiteral("バージョン情報(&A)..."));
    }
    window.resize(1280, 880);
    window.show();
    return QApplication::exec();
}
