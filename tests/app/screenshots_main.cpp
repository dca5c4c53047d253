// kelvoro-screenshots: plays the stored off-season in the program's windows on the offscreen
// platform and saves a picture of each main stage into the folder given, for the README, and one
// of the rookie editor. The saved league, its report and history stay there
// (scripts/screenshots.sh pictures the report in a browser).
//
//     kelvoro-screenshots FOLDER

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/start_up.h"
#include "qt_test_support.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/rookie_editor.h"
#include "ui/start_dialog.h"
#include "ui/team_dialog.h"
#include "window_player.h"

namespace {

const std::string kSamples = std::string(KELVORO_SOURCE_DIR) + "/samples";
constexpr std::uint64_t kSeed = 14;
constexpr int kWaitDivisor = 20;
constexpr int kTitleBarHeight = 22;

std::string ScriptText(const std::string& out) {
    std::ifstream file(std::string(KELVORO_TEST_DIR) + "/app/layout1_team3_seed14.script");
    std::stringstream text;
    text << file.rdbuf();
    std::string script = text.str();
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"{samples}", kSamples},
                                   std::pair<std::string, std::string>{"{out}", out}}) {
        for (std::size_t at = script.find(from); at != std::string::npos;
             at = script.find(from, at + to.size())) {
            script.replace(at, from.size(), to);
        }
    }
    return script;
}

// The main window with the dialog on top of it where it stands on screen, under a plain title
// bar: the offscreen platform draws no window frames of its own.
QImage Picture(QWidget& mainWindow, QWidget* dialog) {
    QImage picture = mainWindow.grab().toImage();
    if (dialog == nullptr) {
        return picture;
    }
    const QPoint at = dialog->geometry().topLeft() - mainWindow.geometry().topLeft();
    QPainter painter(&picture);
    const QRect bar(at.x(), at.y() - kTitleBarHeight, dialog->width(), kTitleBarHeight);
    painter.fillRect(bar.adjusted(-1, -1, 1, 1), QColor(0, 0, 128));
    painter.setPen(Qt::white);
    painter.drawText(bar.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     dialog->windowTitle());
    painter.drawImage(at, dialog->grab().toImage());
    painter.setPen(QColor(0, 0, 128));
    painter.drawRect(QRect(at, dialog->size()).adjusted(-1, -1, 0, 0));
    return picture;
}

// Which stage is on screen when the player is about to act: the picture's name, or "".
QString Stage(std::size_t nextStep, QWidget* dialog) {
    if (qobject_cast<StartDialog*>(dialog) != nullptr) {
        return QStringLiteral("start_dialog");
    }
    if (qobject_cast<TeamDialog*>(dialog) != nullptr) {
        return QStringLiteral("team_dialog");
    }
    if (auto* box = qobject_cast<MessageBox*>(dialog)) {
        if (box->windowTitle() == QStringLiteral("1位指名の結果")) {
            return QStringLiteral("draft_lottery_lost");
        }
        if (box->windowTitle() == QStringLiteral("チームの状態の保存完了")) {
            return QStringLiteral("save_message");
        }
        return {};
    }
    if (dialog != nullptr) {
        return {};
    }
    // Steps of the script, counted from 0: the first nomination click, the click on the trade
    // partner and the camp's execute button.
    switch (nextStep) {
        case 1:
            return QStringLiteral("draft_windows");
        case 22:
            return QStringLiteral("trade_list");
        case 31:
            return QStringLiteral("camp");
        default:
            return {};
    }
}

// The rookie editor over the main window, on a copy of the shipped rookie file with the place of
// the README's example to mend, that place shown.
bool PictureTheRookieEditor(QWidget& mainWindow, const QString& folder) {
    const std::string programFolder = QDir(folder).filePath(QStringLiteral("editor")).toStdString();
    QDir().mkpath(QString::fromStdString(programFolder + "/Data"));
    std::ifstream shipped(std::string(KELVORO_SOURCE_DIR) + "/Data/Rookie.dat", std::ios::binary);
    std::stringstream bytes;
    bytes << shipped.rdbuf();
    std::string file = bytes.str();
    std::size_t line = 0;
    for (int n = 1; n < 400; ++n) {
        line = file.find("\r\n", line) + 2;
    }
    file[line + 25] = 'X';  // 400行目 野手 26バイト目(眼)
    std::ofstream(programFolder + "/Data/Rookie.dat", std::ios::binary) << file;

    mainWindow.show();
    RookieEditor editor(programFolder, &mainWindow);
    editor.show();
    QListWidget* faults = editor.FaultList();
    QTest::mouseClick(faults->viewport(), Qt::LeftButton, {},
                      faults->visualItemRect(faults->item(0)).center());
    QCoreApplication::processEvents();
    const QString path = QDir(folder).filePath(QStringLiteral("rookie_editor.png"));
    if (!Picture(mainWindow, &editor).save(path)) {
        return false;
    }
    std::cout << path.toStdString() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kelvoro-screenshots FOLDER\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpFonts();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    QuickScreen screen(KELVORO_SOURCE_DIR, SilentMusic(), kWaitDivisor);
    Game game(screen, SeededRandom(kSeed), KELVORO_SOURCE_DIR);
    screen.Attach(game);
    screen.MainWindow().resize(1120, 780);
    WindowPlayer player(game, screen, ParseScript(ScriptText(folder.toStdString())));
    int pictures = 0;
    player.beforeActing = [&](std::size_t nextStep, QWidget* dialog) {
        const QString stage = Stage(nextStep, dialog);
        if (stage.isEmpty()) {
            return;
        }
        if (auto* start = qobject_cast<StartDialog*>(dialog)) {
            start->FileNameEdit()->setText(QStringLiteral("league_layout1.txt"));
        }
        const QString path = QDir(folder).filePath(stage + QStringLiteral(".png"));
        if (Picture(screen.MainWindow(), dialog).save(path)) {
            ++pictures;
            std::cout << path.toStdString() << "\n";
        }
    };
    screen.onEnded = [] { QCoreApplication::exit(0); };
    QTimer::singleShot(0, [&] { screen.RunRules([&] { StartUp(screen, game); }); });
    QApplication::exec();

    for (const std::string& fault : player.faults) {
        std::cerr << fault << "\n";
    }
    screen.StatusSubWindow().hide();
    const bool editorPictured = PictureTheRookieEditor(screen.MainWindow(), folder);
    return player.Done() && player.faults.empty() && pictures == 7 && editorPictured ? 0 : 1;
}
