// Every phase's windows laid out on screens from 1024 x 768 to 1920 x 1080 (run at 96 and, with
// QT_SCALE_FACTOR=1.5, at 144 dots per inch), the main window fitted to each as the program fits
// it: no list covers another or the status window with its camp count, each stands inside the
// area's width, and each message covers none of the lists it tells of or asks a pick from.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>

#include "camp/camp.h"
#include "draft/draft.h"
#include "draft/draft_lists.h"
#include "qt_test_support.h"
#include "retirement/retirement.h"
#include "steps.h"
#include "test_league.h"
#include "trade/trade.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/qt_screen.h"

namespace {

// The screens, in device pixels, side by side on one desktop.
constexpr QSize kScreens[] = {{1024, 768}, {1280, 800}, {1366, 768}, {1600, 1000}, {1920, 1080}};

// The offscreen platform shows the screens of a configuration file.
std::string ScreensConfiguration() {
    QJsonArray screens;
    int left = 0;
    for (const QSize& size : kScreens) {
        screens.append(QJsonObject{{"name", QStringLiteral("screen%1").arg(screens.size())},
                                   {"x", left},
                                   {"y", 0},
                                   {"width", size.width()},
                                   {"height", size.height()},
                                   {"logicalDpi", 96},
                                   {"logicalBaseDpi", 96},
                                   {"dpr", 1}});
        left += size.width();
    }
    // In the working folder, named relatively: the platform's options are parted at colons, such
    // as a Windows drive's.
    const std::filesystem::path path =
        "kelvoro-screens-" + std::to_string(QCoreApplication::applicationPid()) + ".json";
    std::ofstream(path) << QJsonDocument(QJsonObject{{"screens", screens}}).toJson().toStdString();
    return path.string();
}

// What a message showed: its title, where it stood, the screen, and each list of the area by its
// caption, as much of it as was in view (global pixels).
struct ShownMessage {
    QString title;
    QRect box;
    QRect screen;
    std::map<QString, QRect> windows;
    std::vector<std::pair<QString, QRect>> places;  // the lists' places in the area
    int areaWidth = 0;
};

// The shown windows of the area by caption, where they stand in it.
std::vector<std::pair<QString, QRect>> PlacesIn(const QMdiArea* area) {
    std::vector<std::pair<QString, QRect>> places;
    for (const QMdiSubWindow* child : area->subWindowList()) {
        if (child->isVisible()) {
            places.emplace_back(child->windowTitle(), child->geometry());
        }
    }
    return places;
}

// No window covers another, and each stands inside the area's width unless it is wider.
void ExpectApart(const QString& name, const std::vector<std::pair<QString, QRect>>& places,
                 int areaWidth) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& [title, place] = places[i];
        QVERIFY2(place.left() >= 0 && place.top() >= 0, qPrintable(name + " " + title));
        QVERIFY2(place.right() < areaWidth || place.left() == 0, qPrintable(name + " " + title));
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            QVERIFY2(!place.intersects(places[j].second),
                     qPrintable(name + ": " + title + " / " + places[j].first));
        }
    }
}

void ExpectApart(const QString& name, const QMdiArea* area) {
    ExpectApart(name, PlacesIn(area), area->width());
}

// The program's windows on one screen with a game in memory: team 3 commands a uniform league.
struct Session {
    explicit Session(QScreen* onScreen) : game(screen, SeededRandom(1), KELVORO_SOURCE_DIR) {
        screen.Attach(game);
        MainWindow& window = screen.MainWindow();
        window.SetUpMainWindow();
        window.setScreen(onScreen);
        window.setGeometry(FittedMainWindow(onScreen->availableGeometry(), {}));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        game.teams = UniformLeague();
        game.userTeam = 3;
        game.gameLoaded = true;
        screen.ShowStatusWindow();
    }
    QtScreen screen{KELVORO_SOURCE_DIR, SilentMusic()};
    Game game;
    std::vector<ShownMessage> messages;
    // Answers every message, Yes to a question, and notes what it showed.
    EveryModal answer{[this](QDialog* dialog) {
        auto* box = qobject_cast<MessageBox*>(dialog);
        QVERIFY(box != nullptr);
        const QWidget* viewport = screen.MainWindow().Area()->viewport();
        const QRect view(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
        const QMdiArea* area = screen.MainWindow().Area();
        ShownMessage shown{
            box->windowTitle(), box->frameGeometry(), box->screen()->availableGeometry(), {},
            PlacesIn(area),     area->width()};
        for (const QMdiSubWindow* child : screen.MainWindow().Area()->subWindowList()) {
            if (child->isVisible()) {
                shown.windows[child->windowTitle()] =
                    QRect(child->mapToGlobal(QPoint(0, 0)), child->size()) & view;
            }
        }
        messages.push_back(shown);
        (box->YesButton()->isHidden() ? box->OkButton() : box->YesButton())->click();
    }};
};

void ShowDraftLists(Session& session) {
    ShowRookieFielderList(session.game);
    ShowRookiePitcherList(session.game);
    ShowDraftInfo(session.game);
    session.screen.FocusTable(session.game.draft.infoView);
}

// The phases, each as far as it shows its lists and the messages that must leave some in view.
const struct Phase {
    const char* name;
    std::function<void(Session&)> play;
    const char* message;  // the title of the message that must leave the lists in view
    std::vector<const char*> inView;
} kPhases[] = {
    {"the lottery starts",
     [](Session& session) {
         ShowDraftLists(session);
         session.screen.ShowMessage("各選手の抽選に移ります。", MessageButtons::Ok,
                                    "ドラフト会議　2位指名　抽選の開始");
     },
     "ドラフト会議　2位指名　抽選の開始",
     {"ドラフト情報"}},
    {"a lottery lost",
     [](Session& session) {
         ShowDraftLists(session);
         session.screen.ShowMessage(
             "抽選の結果、交渉権を逃しました。\r代わりの新人野手を選択してください。",
             MessageButtons::Ok, "2位指名の結果");
     },
     "2位指名の結果",
     {"ドラフト情報", "新人野手一覧"}},
    {"the draft's results",
     [](Session& session) {
         ShowDraftLists(session);
         EndDraft(session.game);
     },
     "ドラフト会議の終了",
     {"ドラフト会議の結果"}},
    {"the retirements",
     [](Session& session) {
         for (int team = 1; team <= kTeamCount; ++team) {
             session.game.draft.rookieFielders[team].joiningTeam = team;
             session.game.draft.rookiePitchers[team].joiningTeam = team;
             session.game.teams[team].draftPick[1] = PlayerRef::Fielder(team);
             session.game.teams[team].draftPick[2] = PlayerRef::Pitcher(team);
         }
         RunSteps(session.game, {StartRetirement});
     },
     "選手の退団",
     {"退団選手一覧"}},
    {"the trade's candidates",
     [](Session& session) {
         RunSteps(session.game, {StartTrade});
         session.game.trade.candidateTeam = {2, 5};
         session.game.trade.candidatePlayer = {PlayerRef::Fielder(1), PlayerRef::Fielder(7)};
         session.game.trade.offered = PlayerRef::Fielder(4);
         session.game.gamePhase = GamePhase::TradePartner;
         ShowTradeableFielders(session.game);
     },
     nullptr,
     {}},
    {"the camp", [](Session& session) { RunSteps(session.game, {StartCamp}); }, nullptr, {}},
};

QString CaseName(const QScreen* screen, const Phase& phase) {
    return QStringLiteral("%1x%2 at %3 dpi, %4")
        .arg(screen->size().width())
        .arg(screen->size().height())
        .arg(qRound(96 * screen->devicePixelRatio()))
        .arg(QString::fromUtf8(phase.name));
}

}  // namespace

class WindowPlacesTest : public QObject {
    Q_OBJECT

  private slots:
    void runsOnEveryScreen();
    void nothingThePlayerNeedsIsCovered();
};

void WindowPlacesTest::runsOnEveryScreen() {
    QCOMPARE(QGuiApplication::screens().size(), static_cast<qsizetype>(std::size(kScreens)));
}

void WindowPlacesTest::nothingThePlayerNeedsIsCovered() {
    for (QScreen* screen : QGuiApplication::screens()) {
        for (const Phase& phase : kPhases) {
            const QString name = CaseName(screen, phase);
            Session session(screen);
            QCOMPARE(session.screen.MainWindow().screen(), screen);
            session.screen.RunRules([&] { phase.play(session); });

            ExpectApart(name, session.screen.MainWindow().Area());
            for (const ShownMessage& message : session.messages) {
                ExpectApart(name + ", " + message.title, message.places, message.areaWidth);
            }
            if (phase.message == nullptr) {
                continue;
            }
            const auto shown = std::find_if(
                session.messages.begin(), session.messages.end(), [&](const ShownMessage& message) {
                    return message.title == QString::fromUtf8(phase.message);
                });
            QVERIFY2(shown != session.messages.end(), qPrintable(name));
            QVERIFY2(shown->screen.contains(shown->box), qPrintable(name));
            for (const char* needed : phase.inView) {
                const auto window = shown->windows.find(QString::fromUtf8(needed));
                QVERIFY2(window != shown->windows.end(), qPrintable(name + " " + needed));
                QVERIFY2(!window->second.intersects(shown->box), qPrintable(name + " " + needed));
            }
        }
    }
}

int main(int argc, char** argv) {
    const std::string screens = ScreensConfiguration();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray::fromStdString(screens));
    int result = 0;
    {
        QApplication application(argc, argv);
        SetUpFonts();
        WindowPlacesTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    std::filesystem::remove(screens);
    return result;
}

#include "window_places_test.moc"
