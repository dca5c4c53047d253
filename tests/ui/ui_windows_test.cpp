// The message box, the team-status window, the about box and how the program ends, on the
// offscreen platform (96 dots per inch).

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "game/game.h"
#include "game/game_end.h"
#include "qt_test_support.h"
#include "ui/about_box.h"
#include "ui/layout/widget_helpers.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/qt_screen.h"
#include "ui/team_status_window.h"

namespace {

// Left edges in pixels of OK, Cancel, Yes and No; -1 for a hidden button.
struct ButtonLayout {
    // The set passed to the box. The pixel fields follow in the order OK, Cancel, Yes, No, which
    // ButtonsOf repeats, so both must change together. The member pointer names the button that
    // must hold the focus once the box is shown.
    MessageButtons buttons;
    int ok, cancel, yes, no;
    QPushButton* (MessageBox::*focused)() const;
};

}  // namespace

// Lets QVariant carry the struct, which addColumn and QFETCH need. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace, which is closed before it and opened
// again after it.
Q_DECLARE_METATYPE(ButtonLayout)

namespace {

QList<QPushButton*> ButtonsOf(MessageBox& box) {
    return {box.OkButton(), box.CancelButton(), box.YesButton(), box.NoButton()};
}

// A dialog shown for the test, closed when the test ends.
struct ShownBox {
    // The box is shown without a nested event loop, so the test function keeps control and can
    // send keys and read geometry itself.
    explicit ShownBox(MessageButtons buttons, const std::string& text = "テスト")
        : box(text, buttons, "題") {
        box.show();
        // Focus, Tab and access keys work in the active window, so the box is activated and waited
        // for before a test touches it.
        QApplication::setActiveWindow(&box);
        QVERIFY(QTest::qWaitForWindowActive(&box));
    }
    // Owned by value: the box outlives its own closing, so Response() can still be read after a
    // key has hidden it.
    MessageBox box;
};

// Sends one key click, then runs the pending events, so that what the key set off has been handled
// before the caller checks the box.
void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration. The class is declared in a
// .cpp file, so the generated .moc file has to be included at the end.
class UiWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test pairs this with the next slot by the _data suffix and runs that slot once for each
    // row added here.
    void messageBoxLaysOutEachButtonSet_data();
    void messageBoxLaysOutEachButtonSet();
    void messageBoxReturnsTheCodeOfThePressedButton();
    void messageBoxKeys();
    void messageBoxClosedWithoutAButtonAnswersCancel();
    void messageBoxShowsTextLiterallyOverSeveralLines();
    void statusWindowSitsTopRightTwelvePixelsIn();
    void aboutBoxShowsTitleVersionAndLinks();
    void aboutBoxThanksAtExactlyThirtyThreeClicks();
    void saveDialogOffersTheFiltersAndAddsTheExtension();
    void quitWithoutGameAsksNothing();
    void quitDuringGameAsksAndNoKeepsPlaying();
    void quitDuringWaitEndsAtOnce();
    void aMessageWaitsForTheMenuThePlayerOpened();
    void endOfGameEndsWithoutTheQuitQuestion();
    void endDuringQuestionEndsAtOnce();
};

void UiWindowsTest::messageBoxLaysOutEachButtonSet_data() {
    QTest::addColumn<ButtonLayout>("layout");
    // For an outer width of 358 pixels a 75-pixel button centred at f starts at 358 f - 37.5.
    using enum MessageButtons;
    // Centred at 1/2: 358 / 2 - 37.5 = 141.5, which rounds to 142.
    QTest::newRow("0 OK") << ButtonLayout{Ok, 142, -1, -1, -1, &MessageBox::OkButton};
    // Centred at 1/3 and 2/3: 119.33 - 37.5 = 81.83 gives 82, and 238.67 - 37.5 = 201.17 gives
    // 201.
    QTest::newRow("1 OK Cancel") << ButtonLayout{OkCancel, 82, 201, -1, -1, &MessageBox::OkButton};
    // Four buttons do not follow the centring rule: they start at 5 and stand 78 pixels apart, a
    // button's 75 and a gap of 3.
    QTest::newRow("2 design") << ButtonLayout{Design, 5, 83, 161, 239, &MessageBox::OkButton};
    // Centred at the quarters: 89.5 - 37.5 = 52 for Yes, 142 for No and 268.5 - 37.5 = 231 for
    // Cancel. Cancel stands last on screen though its field comes before the other two.
    QTest::newRow("3 Yes No Cancel")
        << ButtonLayout{YesNoCancel, -1, 231, 52, 142, &MessageBox::YesButton};
    QTest::newRow("4 Yes No") << ButtonLayout{YesNo, -1, -1, 82, 201, &MessageBox::YesButton};
    // The number 9 must give the same places and the same focus as Design.
    QTest::newRow("9 as design") << ButtonLayout{static_cast<MessageButtons>(9), 5, 83, 161, 239,
                                                 &MessageBox::OkButton};
}

void UiWindowsTest::messageBoxLaysOutEachButtonSet() {
    QFETCH(ButtonLayout, layout);
    ShownBox shown(layout.buttons);
    MessageBox& box = shown.box;
    QCOMPARE(box.size(), QSize(358, 131));
    // Shown, the box lays its buttons out by its outer width, frame included.
    const int shownOkLeft = box.OkButton()->x();
    // Laying out again for the outer width must not move OK, which proves that showing the box
    // used that width and not the client width.
    box.LayOutButtons(box.frameGeometry().width());
    QCOMPARE(box.OkButton()->x(), shownOkLeft);
    // From here on the width is fixed at 358, so the expected pixels do not depend on how wide a
    // frame the platform draws.
    box.LayOutButtons(358);
    // The label ends at 7 + 83 = 90, which leaves 11 pixels above the button row at 101. The row
    // ends at 124, 7 above the bottom of the box.
    QCOMPARE(box.MessageLabel()->geometry(), QRect(9, 7, 341, 83));
    const int expected[] = {layout.ok, layout.cancel, layout.yes, layout.no};
    const QList<QPushButton*> buttons = ButtonsOf(box);
    for (int i = 0; i < 4; ++i) {
        // A negative entry means the button must be hidden. Its geometry is then left unchecked,
        // since nobody sees it.
        QCOMPARE(buttons[i]->isVisible(), expected[i] >= 0);
        if (expected[i] >= 0) {
            QCOMPARE(buttons[i]->geometry(), QRect(expected[i], 101, 75, 23));
        }
    }
    // Calls the accessor stored in the row on this box, giving the button that should have the
    // focus.
    QCOMPARE(box.focusWidget(), (box.*layout.focused)());
    // The captions are checked for hidden buttons too, so they must be set whatever the button set
    // is.
    QCOMPARE(box.OkButton()->text(), QStringLiteral("OK"));
    QCOMPARE(box.CancelButton()->text(), QStringLiteral("キャンセル"));
    QCOMPARE(box.YesButton()->text(), QStringLiteral("はい(&Y)"));
    QCOMPARE(box.NoButton()->text(), QStringLiteral("いいえ(&N)"));
    QVERIFY(!(box.windowFlags() & Qt::WindowCloseButtonHint));
}

void UiWindowsTest::messageBoxReturnsTheCodeOfThePressedButton() {
    using B = MessageButtons;
    using R = MessageResult;
    // Pairs a button set and the accessor of the button to press with the code the call must
    // return. No is pressed in two sets, to show that its code does not depend on the set.
    const struct {
        MessageButtons buttons;
        QPushButton* (MessageBox::*button)() const;
        MessageResult result;
    } presses[] = {{B::Ok, &MessageBox::OkButton, R::Ok},
                   {B::OkCancel, &MessageBox::CancelButton, R::Cancel},
                   {B::YesNoCancel, &MessageBox::YesButton, R::Yes},
                   {B::YesNoCancel, &MessageBox::NoButton, R::No},
                   {B::YesNo, &MessageBox::NoButton, R::No},
                   {B::Design, &MessageBox::YesButton, R::Yes}};
    for (const auto& press : presses) {
        // The handler is set before the call because ShowMessageBox does not return until its box
        // is closed. The cast relies on the dialog shown being a MessageBox.
        WhenModalShown(
            [&](QDialog* dialog) { (static_cast<MessageBox*>(dialog)->*press.button)()->click(); });
        QCOMPARE(ShowMessageBox("問い", press.buttons, "題"), press.result);
    }
}

void UiWindowsTest::messageBoxKeys() {
    {  // Enter presses the focused button; Esc does nothing without Cancel.
        ShownBox shown(MessageButtons::Ok);
        PressKey(shown.box.focusWidget(), Qt::Key_Escape);
        QVERIFY(shown.box.isVisible());
        PressKey(shown.box.focusWidget(), Qt::Key_Return);
        QVERIFY(!shown.box.isVisible());
        QCOMPARE(shown.box.Response(), MessageResult::Ok);
    }
    {
        ShownBox shown(MessageButtons::YesNo);
        PressKey(shown.box.focusWidget(), Qt::Key_Escape);
        QVERIFY(shown.box.isVisible());
        // The key goes to Yes, which has the focus, with the Alt of the "&N" in the other button's
        // caption: the access key must work from anywhere in the box.
        PressKey(shown.box.focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(shown.box.Response(),
                     MessageResult::No);  // an access key presses after a flash
    }
    {
        ShownBox shown(MessageButtons::YesNo);
        PressKey(shown.box.YesButton(), Qt::Key_Y, Qt::AltModifier);
        QTRY_COMPARE(shown.box.Response(), MessageResult::Yes);
    }
    {
        ShownBox shown(MessageButtons::YesNoCancel);
        // The same key that did nothing above closes this box, because this set has a Cancel
        // button.
        PressKey(shown.box.focusWidget(), Qt::Key_Escape);
        QVERIFY(!shown.box.isVisible());
        QCOMPARE(shown.box.Response(), MessageResult::Cancel);
    }
    {  // Tab walks Yes, No, Cancel.
        ShownBox shown(MessageButtons::YesNoCancel);
        // The walk starts at Yes, which has the focus when the box opens, so two Tabs reach
        // Cancel.
        PressKey(shown.box.focusWidget(), Qt::Key_Tab);
        QCOMPARE(shown.box.focusWidget(), shown.box.NoButton());
        PressKey(shown.box.focusWidget(), Qt::Key_Tab);
        QCOMPARE(shown.box.focusWidget(), shown.box.CancelButton());
    }
}

void UiWindowsTest::messageBoxClosedWithoutAButtonAnswersCancel() {
    // This set has no Cancel button, yet closing the box answers Cancel. A caller that asks a
    // Yes/No question can therefore get a third answer and must not take "not No" for Yes.
    WhenModalShown([](QDialog* dialog) { dialog->close(); });
    QCOMPARE(ShowMessageBox("問い", MessageButtons::YesNo, "題"), MessageResult::Cancel);
}

void UiWindowsTest::messageBoxShowsTextLiterallyOverSeveralLines() {
    // The game's texts part their lines with a carriage return, which the box turns into a line
    // feed. The "&" must stay as typed and not become an access key mark.
    ShownBox shown(MessageButtons::Ok, "一行目\r二行目 & 三\r三行目\r四行目");
    QLabel* label = shown.box.MessageLabel();
    QCOMPARE(label->text(), QStringLiteral("一行目\n二行目 & 三\n三行目\n四行目"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->wordWrap());

    // Two runs of 60 characters with a single space between them: too wide for the label on one
    // line, so the wrapped text must be at least two lines high.
    ShownBox longText(MessageButtons::Ok, std::string(60, 'x') + " " + std::string(60, 'x'));
    const int oneLine = longText.box.MessageLabel()->fontMetrics().lineSpacing();
    QVERIFY(WrappedTextHeight(longText.box.MessageLabel()) >= 2 * oneLine);
}

void UiWindowsTest::statusWindowSitsTopRightTwelvePixelsIn() {
    QtScreen screen(".", SilentMusic());
    screen.MainWindow().resize(1000, 700);
    screen.MainWindow().show();
    // The area gets its real width when the window is laid out, and the place of the status window
    // is measured from that width.
    QVERIFY(QTest::qWaitForWindowExposed(&screen.MainWindow()));
    screen.SetUserTeam("東京ファルコンズ", "山田 一郎");
    screen.ShowStatusWindow();

    QMdiSubWindow& child = screen.StatusSubWindow();
    const int areaWidth = screen.MainWindow().Area()->viewport()->width();
    QVERIFY(child.isVisible());
    QCOMPARE(child.geometry().top(), 0);
    // QRect::right() is left + width - 1, so 1 is added to get the outer edge, which must lie 12
    // pixels short of the viewport's.
    QCOMPARE(child.geometry().right() + 1, areaWidth - 12);
    QCOMPARE(screen.StatusWindow().size(), QSize(280, 284));
    QCOMPARE(screen.StatusWindow().TeamLabel()->text(), QStringLiteral("東京ファルコンズ"));
    QCOMPARE(screen.StatusWindow().ExecutionButton()->text(), QStringLiteral("実行(&E)"));
    QCOMPARE(screen.StatusWindow().CancelButton()->text(), QStringLiteral("取消(&C)"));
    QVERIFY(!screen.StatusWindow().ExecutionButton()->isEnabled());
    QVERIFY(!(child.windowFlags() & Qt::WindowCloseButtonHint));
    // Dropping the close button from the frame is not enough: a close request can come another
    // way, so the request itself must be refused.
    child.close();
    QVERIFY(child.isVisible());  // the user cannot close it

    // The camp's explanation, the longest the game shows, fits its box to the last line: the text
    // wraps at any character, so 選手、"S"、"A"、"-" cannot push the end out of sight.
    screen.SetGameExplanation(
        "選手一覧ウィンドウから、選手の強化したい項目をクリックして、選択してください。\r"
        "キャンプを終了する場合は、実行ボタンを押してください。\r"
        "クリックして選択した項目に、1ポイント、チーム合計で3ポイントまで加算できます。"
        "青色で表示されている選手、\"S\"、\"A\"、\"-\"の項目には、加算できません。");
    const QLabel* explanation = screen.StatusWindow().ExplanationLabel();
    // Compares the height the wrapped text needs with the height the label offers. A longer
    // explanation or a larger font would fail here before a player lost the last line.
    QVERIFY(WrappedTextHeight(explanation) <= WrappedTextRoom(explanation));

    screen.SetCancelEnabled(true);
    QVERIFY(screen.StatusWindow().CancelButton()->isEnabled());
    // The last argument asks for the piece to be repeated. The repeat timer is what shows from
    // outside that music is on, and StopMusic must switch it off.
    screen.PlayMusic(screen.MusicPath("Game29_2.mid"), true);
    QVERIFY(screen.BackgroundMusic().RepeatTimerEnabled());
    screen.StopMusic();
    QVERIFY(!screen.BackgroundMusic().RepeatTimerEnabled());
}

void UiWindowsTest::aboutBoxShowsTitleVersionAndLinks() {
    IconClickCounter clicks;
    // The links the build gives, and those given or not: a link without an address is left out
    // with its button, and the rest moves up into its place. The credits invite the player's
    // words only where there is an address to send them to.
    const struct {
        // Each link left out takes 32 pixels with it: the height goes 262, 230, 198 and the
        // credits' top 152, 120, 88. Without the web link the mail button rises from 120 to 88.
        AboutLinks links;
        int height;          // of the box
        int informationTop;  // of the credits
        int mailButtonTop;   // -1: left out
    } boxes[] = {
        {{QStringLiteral("www.example.org/k2/"), QStringLiteral("k2@example.org")}, 262, 152, 120},
        {{QString(), QStringLiteral("k2@example.org")}, 230, 120, 88},
        {{QStringLiteral("www.example.org/k2/"), QString()}, 230, 120, -1},
        {{}, 198, 88, -1},
    };
    for (const auto& shown : boxes) {
        // These links are passed in, so all four cases can be tested whatever the build itself
        // provides.
        AboutBox box(clicks, nullptr, shown.links);
        QCOMPARE(box.size(), QSize(346, shown.height));
        QCOMPARE(box.WebButton()->isHidden(), shown.links.web.isEmpty());
        QCOMPARE(box.WebAddressLabel()->isHidden(), shown.links.web.isEmpty());
        QCOMPARE(box.WebAddressLabel()->text(), shown.links.web);
        QCOMPARE(box.MailButton()->isHidden(), shown.mailButtonTop < 0);
        QCOMPARE(box.MailAddressLabel()->isHidden(), shown.mailButtonTop < 0);
        if (shown.mailButtonTop >= 0) {
            QCOMPARE(box.MailButton()->y(), shown.mailButtonTop);
        }
        QCOMPARE(box.InformationLabel()->y(), shown.informationTop);
        // QRect::bottom() is the last row inside the button, so a value of height - 8 leaves 7
        // free rows below it: for 262, row 254 is the last and 255 to 261 stay free.
        QCOMPARE(box.OkButton()->geometry().bottom(), shown.height - 8);
        const QStringList credits = box.InformationLabel()->text().split(QChar('\n'));
        // Two lines without a link. One link is enough to add two more, the last of which is the
        // invitation.
        QCOMPARE(credits.size(), shown.links.web.isEmpty() && shown.links.mail.isEmpty() ? 2 : 4);
        QCOMPARE(credits[0], QStringLiteral("  ゲームデザイン・音楽: The Kelvoro 2 プロジェクト"));
        QCOMPARE(credits[1], QStringLiteral("  プログラム: The Kelvoro 2 開発チーム"));
        if (credits.size() == 4) {
            QCOMPARE(credits[3],
                     QStringLiteral("  ご意見、ご感想、バグ報告等、お待ちしております。"));
        }
    }

    AboutBox about(clicks);
    // Made without links, the box takes those of BuildLinks(). They can differ between builds, so
    // the expectation is computed from them and not written out.
    QCOMPARE(about.WebButton()->isHidden(), BuildLinks().web.isEmpty());
    QCOMPARE(about.MailButton()->isHidden(), BuildLinks().mail.isEmpty());
    QCOMPARE(about.windowTitle(), QStringLiteral("The Kelvoro 2 のバージョン情報"));
    QCOMPARE(about.VersionLabel()->text(), QStringLiteral("Version 1.1.5"));
    QCOMPARE(about.TitleLabel()->text(), QStringLiteral("The Kelvoro 2"));
    QCOMPARE(about.InformationLabel()->text().contains(QStringLiteral("ご意見")),
             !BuildLinks().web.isEmpty() || !BuildLinks().mail.isEmpty());

    // The same box is shown twice, since Esc and Return each close it. Closing must leave it fit
    // to be shown again.
    about.show();
    QApplication::setActiveWindow(&about);
    PressKey(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
    about.show();
    PressKey(&about, Qt::Key_Return);
    QVERIFY(!about.isVisible());
}

namespace {

// A platform double click: press, release, double-click press, release.
void DoubleClick(QWidget* icon) {
    // Any point inside the icon will do. The event needs it both in the icon's own and in global
    // coordinates.
    const QPointF at(5, 5);
    const QPointF global = icon->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // The buttons of a mouse event are those held after it, so a release carries none although
        // the left button is still the one that caused it.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        // Delivered straight to the icon and handled before the call returns, so the four events
        // arrive in exactly this order.
        QApplication::sendEvent(icon, &event);
    }
}

// Opens the about box, clicks its icon and counts the messages of thanks shown.
int ThanksShown(IconClickCounter& clicks, int singleClicks, bool thenDoubleClick) {
    int shown = 0;
    // Answers the dialogs for as long as it is in scope, so it must be made before the first
    // click. It presses OK, otherwise the thanks would stay open and block the clicks after it.
    const EveryModal answer([&](QDialog* dialog) {
        auto* box = qobject_cast<MessageBox*>(dialog);
        // The title tells the thanks from other dialogs, which are neither counted nor answered.
        if (box != nullptr && box->windowTitle() == QStringLiteral("2001.10.1")) {
            ++shown;
            box->OkButton()->click();
        }
    });
    // Each call opens a new about box, while the counter belongs to the caller. That is how the
    // count carries over from one opening to the next.
    AboutBox about(clicks);
    about.show();
    for (int i = 0; i < singleClicks; ++i) {
        QTest::mouseClick(about.Icon(), Qt::LeftButton);
    }
    if (thenDoubleClick) {
        DoubleClick(about.Icon());
    }
    // Handles what the clicks may have left in the queue while the answering object still lives,
    // so that the count is complete.
    QCoreApplication::processEvents();
    return shown;
}

}  // namespace

void UiWindowsTest::aboutBoxThanksAtExactlyThirtyThreeClicks() {
    IconClickCounter singles;
    QCOMPARE(ThanksShown(singles, 32, false), 0);
    QCOMPARE(ThanksShown(singles, 1, false), 1);  // the 33rd, in another opening
    // Clicks 34 to 38: the thanks must not come again once the count has passed 33.
    QCOMPARE(ThanksShown(singles, 5, false), 0);

    IconClickCounter thirty;
    // A double click adds 1 with its first press and release and 2 with its second, so 30 becomes
    // 31 and then 33.
    QCOMPARE(ThanksShown(thirty, 30, true), 1);
    QCOMPARE(thirty.count, 33);

    IconClickCounter thirtyTwo;
    // The first half of the double click already reaches 33, so the thanks come there, and the 2
    // added after it must not bring them again.
    QCOMPARE(ThanksShown(thirtyTwo, 32, true), 1);

    IconClickCounter thirtyOne;
    // From 31 the count goes to 32 and then to 34. It is never exactly 33, and the test is for
    // equality, not for "at least".
    QCOMPARE(ThanksShown(thirtyOne, 31, true), 0);  // jumps over 33
}

namespace {

// A program with its main window on screen and the rules attached.
struct RunningProgram {
    // The game is built on the screen, so screen must stay declared before game: members are
    // constructed in that order and destroyed in reverse, and the game never outlives its screen.
    RunningProgram() : game(screen, SeededRandom(1), ".") {
        screen.Attach(game);
        screen.MainWindow().SetUpMainWindow();
        screen.MainWindow().show();
    }
    QtScreen screen{".", SilentMusic()};
    Game game;
};

// Sets up the answer to one coming question and returns at once, so it is called again before each
// attempt to quit. The counter is raised when the question appears, so it must live until then.
void AnswerQuitQuestion(MessageResult answer, int* asked) {
    WhenModalShown([answer, asked](QDialog* dialog) {
        auto* box = qobject_cast<MessageBox*>(dialog);
        QVERIFY(box != nullptr);
        QCOMPARE(box->MessageLabel()->text(),
                 QStringLiteral("ゲームの途中ですが、終了してもよろしいですか?"));
        QCOMPARE(box->windowTitle(), QStringLiteral("The Kelvoro 2"));
        // Without the count a test could pass although no question had been shown.
        ++*asked;
        (answer == MessageResult::Yes ? box->YesButton() : box->NoButton())->click();
    });
}

}  // namespace

void UiWindowsTest::saveDialogOffersTheFiltersAndAddsTheExtension() {
    QTemporaryDir folder;
    QtScreen screen(".", SilentMusic());
    const SaveFileRequest request{
        .filters = {{"ベストプレープロ野球 チームデータテキスト(*.txt)", "*.txt"},
                    {"全てのファイル(*.*)", "*.*"}},
        .initialFolder = folder.path().toStdString(),
        .title = "保存ファイル名の指定",
        .defaultExtension = "txt",
    };
    WhenModalShown([&](QDialog* dialog) {
        // The cast and the search for the name field below need Qt's own file dialog. A native one
        // has no such widgets.
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files != nullptr);
        QCOMPARE(files->windowTitle(), QStringLiteral("保存ファイル名の指定"));
        QCOMPARE(files->nameFilters(),
                 QStringList({QStringLiteral("ベストプレープロ野球 チームデータテキスト(*.txt)"),
                              QStringLiteral("全てのファイル(*.*)")}));
        QCOMPARE(files->directory().absolutePath(), QDir(folder.path()).absolutePath());
        // Typed as the player types it: selectFile leaves the name alone while its field has the
        // focus, which the offscreen platform gives it only sometimes.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setText(QStringLiteral("新リーグ"));
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(files, "accept");
    });
    // The name was typed without an extension, so ".txt" must come from the request's
    // defaultExtension. The path is expected with the platform's own separators.
    QCOMPARE(
        QString::fromStdString(screen.SaveFileDialog(request)),
        QDir::toNativeSeparators(QDir(folder.path()).filePath(QStringLiteral("新リーグ.txt"))));

    WhenModalShown([](QDialog* dialog) { dialog->reject(); });
    QCOMPARE(screen.SaveFileDialog(request), "");
}

void UiWindowsTest::quitWithoutGameAsksNothing() {
    RunningProgram program;
    // Music is started so that the end has something to stop. No answer is set up here: a question
    // would find nobody to press a button.
    program.screen.PlayMusic(program.screen.MusicPath("Game29_2.mid"), true);
    program.screen.MainWindow().ExitItem()->trigger();
    QVERIFY(program.screen.Ended());
    QVERIFY(!program.screen.MainWindow().isVisible());
    QVERIFY(!program.screen.BackgroundMusic().RepeatTimerEnabled());
}

void UiWindowsTest::quitDuringGameAsksAndNoKeepsPlaying() {
    // The menu item and the window's close button must behave alike. Each pass builds a new
    // program, because the first one has ended by then.
    for (const bool throughMenu : {true, false}) {
        RunningProgram program;
        // The two fields are set directly instead of playing up to this point. They stand for a
        // game in progress.
        program.game.gameLoaded = true;
        program.game.gamePhase = GamePhase::TradeOffer;
        program.screen.PlayMusic(program.screen.MusicPath("Game29_2.mid"), true);
        const auto quit = [&] {
            if (throughMenu) {
                program.screen.MainWindow().ExitItem()->trigger();
            } else {
                program.screen.MainWindow().close();
            }
        };
        int asked = 0;
        // After No nothing may have changed: the window stays, the music goes on and the program
        // has not ended.
        AnswerQuitQuestion(MessageResult::No, &asked);
        quit();
        QCOMPARE(asked, 1);
        QVERIFY(!program.screen.Ended());
        QVERIFY(program.screen.MainWindow().isVisible());
        QVERIFY(program.screen.BackgroundMusic().RepeatTimerEnabled());

        AnswerQuitQuestion(MessageResult::Yes, &asked);
        quit();
        QCOMPARE(asked, 2);
        QVERIFY(program.screen.Ended());
        QVERIFY(!program.screen.BackgroundMusic().RepeatTimerEnabled());
    }
}

void UiWindowsTest::quitDuringWaitEndsAtOnce() {
    RunningProgram program;
    program.game.gameLoaded = true;
    program.game.gamePhase = GamePhase::DraftRunning;
    int asked = 0;
    // The timer fires inside the Wait below, which must therefore handle events while it waits.
    // Closing the window there asks the question and gets Yes.
    QTimer::singleShot(50, [&] {
        AnswerQuitQuestion(MessageResult::Yes, &asked);
        program.screen.MainWindow().close();
    });
    bool ranOn = false;
    bool unwound = false;
    QElapsedTimer clock;
    clock.start();
    program.screen.RunRules([&] {
        try {
            // Twenty seconds are asked for, and the check for less than five shows that the wait
            // was broken off and did not merely run out.
            program.screen.Wait(20000);
            ranOn = true;
        } catch (const ProgramEnded&) {
            unwound = true;
            // Rules code that catches ProgramEnded must pass it on: RunRules is where the
            // unwinding stops, and the test carries on after it.
            throw;
        }
    });
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(asked, 1);
    QVERIFY(unwound);
    QVERIFY(!ranOn);
    QVERIFY(program.screen.Ended());
    // Nothing of the rules runs after the end, whatever event still arrives.
    bool calledAfterEnd = false;
    // After the end RunRules returns without calling its argument. A direct call to the screen
    // throws ProgramEnded instead.
    program.screen.RunRules([&] { calledAfterEnd = true; });
    QVERIFY(!calledAfterEnd);
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, program.screen.SetGameState("x"));
}

// The player opens ゲーム(G) during one of the draft's pauses: the message that comes next waits
// until the menu is closed, and the keys pressed in the menu reach it.
void UiWindowsTest::aMessageWaitsForTheMenuThePlayerOpened() {
    RunningProgram program;
    QApplication::setActiveWindow(&program.screen.MainWindow());
    QVERIFY(QTest::qWaitForWindowActive(&program.screen.MainWindow()));
    QMenu* menu = program.screen.MainWindow().GameMenu();
    // Starts as true, so the check at the end also fails if no message ever appears.
    bool menuOpenUnderTheMessage = true;
    int messages = 0;
    const EveryModal answer([&](QDialog* dialog) {
        menuOpenUnderTheMessage = menu->isVisible();
        ++messages;
        qobject_cast<MessageBox*>(dialog)->OkButton()->click();
    });
    QAction* chosenInTheMenu = nullptr;
    // popup() returns at once, unlike exec(), so the menu is open while the rules go on. The menu
    // opens at 0 ms, the wait ends at about 50 and the menu closes at about 300, so the message
    // has to hold back in between.
    QTimer::singleShot(0, menu, [menu] { menu->popup(QPoint(20, 20)); });
    QTimer::singleShot(300, menu, [&] {
        for (int item = 0; item < 4; ++item) {  // past スタート, the rookie editor and the pace
            QTest::keyClick(menu, Qt::Key_Down);
        }
        // Read before Esc, since the menu loses its highlighted item when it closes. Esc also
        // leaves the item untriggered: it is the exit item, which would end the program.
        chosenInTheMenu = menu->activeAction();
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    program.screen.RunRules([&] {
        program.screen.Wait(50);
        // Makes sure the case is really tested: the menu has to be open at the moment the message
        // is asked for.
        QVERIFY(menu->isVisible());
        program.screen.ShowMessage("各選手の抽選に移ります。", MessageButtons::Ok, "ドラフト会議");
    });
    QCOMPARE(messages, 1);
    QVERIFY(!menuOpenUnderTheMessage);
    QCOMPARE(chosenInTheMenu, program.screen.MainWindow().ExitItem());
}

void UiWindowsTest::endOfGameEndsWithoutTheQuitQuestion() {
    RunningProgram program;
    program.game.gameLoaded = true;
    program.game.gamePhase = GamePhase::Camp;
    program.screen.ShowStatusWindow();
    QStringList shown;
    // Takes down the text of each dialog, so a quit question would show up as a second entry in
    // the list compared below.
    const EveryModal answer([&](QDialog* dialog) {
        auto* box = qobject_cast<MessageBox*>(dialog);
        shown << box->MessageLabel()->text();
        box->OkButton()->click();
    });
    bool ranOn = false;
    program.screen.RunRules([&] {
        // EndGame does not return: the end unwinds through it to RunRules, so the line after it
        // must not run.
        EndGame(program.game);
        ranOn = true;
    });
    QVERIFY(!ranOn);
    QVERIFY(program.screen.Ended());
    QCOMPARE(shown, QStringList{QStringLiteral("これでゲームは終了です。お疲れ様でした。")});
    QVERIFY(!program.screen.MainWindow().isVisible());
}

void UiWindowsTest::endDuringQuestionEndsAtOnce() {
    RunningProgram program;
    program.game.gameLoaded = true;
    program.game.gamePhase = GamePhase::Camp;
    // A wait inside a wait: the end leaves both, and neither caller runs on.
    QTimer::singleShot(50, [&] {
        program.screen.RunRules([&] {
            // Ends the program while the question is open and presses neither button, so
            // ShowMessage has no answer to return and must throw.
            WhenModalShown([&](QDialog*) { program.screen.EndNow(); });
            program.screen.ShowMessage("キャンプを実行してよろしいですか？", MessageButtons::YesNo,
                                       "題");
            QFAIL("the inner call ran on");
        });
    });
    bool ranOn = false;
    program.screen.RunRules([&] {
        // This wait is still on the stack while the inner question runs. Once the inner call has
        // unwound, the outer one must leave too, long before its 20 seconds are over.
        program.screen.Wait(20000);
        ranOn = true;
    });
    QVERIFY(!ranOn);
    QVERIFY(program.screen.Ended());
    // The question must not be left on screen: a modal box still open would block the windows of
    // whatever runs next.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

KELVORO_QTEST_MAIN(UiWindowsTest)
#include "ui_windows_test.moc"
