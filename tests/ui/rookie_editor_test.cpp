// The rookie editor on the offscreen platform: its cells edited and refused as the draft reads and
// the check judges them, the file saved as the draft reads it, a refused file opened with its
// places marked, sorting and search, the own class, and CSV.

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "data/sjis.h"
#include "data/team_data_reader.h"
#include "draft/rookie_file.h"
#include "draft_fixture.h"
#include "file_text.h"
#include "flow/load_verdict.h"
#include "qt_test_support.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/qt_screen.h"
#include "ui/rookie_editor.h"

namespace {

const std::string kShipped = std::string(KELVORO_SOURCE_DIR) + "/Data/Rookie.dat";

// A program folder of its own for each test, with a copy of the shipped rookie file.
struct EditorFolder {
    // The member folder is built before this body runs, so Folder() already names an existing
    // directory. A failed copy throws and ends the test before any editor opens.
    EditorFolder() {
        std::filesystem::create_directory(Folder() + "/Data");
        std::filesystem::copy_file(kShipped, RookiePath());
    }
    std::string Folder() const { return folder.path().toStdString(); }
    std::string RookiePath() const { return Folder() + "/Data/Rookie.dat"; }
    // The constructor makes no such file, so each test starts without an own class.
    std::string ClassPath() const { return Folder() + "/Data/RookieClass.dat"; }
    // Removes the directory when the struct goes. Tests declare the folder before their editor, so
    // the editor is destroyed first.
    QTemporaryDir folder;
};

// Binary mode keeps the line ends as given on every platform. The temporary stream closes at the
// end of the statement, so the bytes are on file before the next step reads them.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The rookie file's bytes with its line n (from 1) replaced by the text (UTF-8).
std::string WithLine(std::string bytes, int n, const std::string& text) {
    std::size_t begin = 0;
    for (int line = 1; line < n; ++line) {
        begin = bytes.find("\r\n", begin) + 2;
    }
    // Only the text between two line ends is replaced, so the other lines keep their numbers even
    // when the new text is longer or shorter.
    return bytes.replace(begin, bytes.find("\r\n", begin) - begin, EncodeShiftJis(text));
}

// The column of the section titled so.
int ColumnTitled(RookieSection section, const char* title) {
    // Looking columns up by title keeps the tests independent of their order. A title the section
    // lacks gives -1, which makes an invalid model index.
    const std::vector<RookieSectionColumn>& columns = RookieColumns(section);
    for (std::size_t n = 0; n < columns.size(); ++n) {
        if (std::string(columns[n].shown->title) == title) {
            return static_cast<int>(n);
        }
    }
    return -1;
}

QString Cell(RookieEditor& editor, RookieSection section, int row, const char* title) {
    // Reads the source model, so row counts file rows whatever the table's sorting or search.
    const RookieTableModel* model = editor.Model(section);
    return model->index(row, ColumnTitled(section, title)).data().toString();
}

// The cell's editor, opened in the table as a double click opens it.
template <typename Editor>
Editor* OpenEditor(RookieEditor& editor, RookieSection section, int row, const char* title) {
    // The section's tab is brought to the front first, so that the cell is edited in a table that
    // is shown. The row is a file row and is mapped to its place in the sorted table; a row hidden
    // by the search would map to an invalid index.
    QTableView* table = editor.Table(section);
    editor.Tabs()->setCurrentWidget(table);
    const QModelIndex at = editor.Sorted(section)->mapFromSource(
        editor.Model(section)->index(row, ColumnTitled(section, title)));
    table->setCurrentIndex(at);
    table->edit(at);
    // Qt's item views make cell editors children of the viewport. The result is nullptr when the
    // column opened another kind of editor or none, which is how callers check the kind.
    return table->viewport()->findChild<Editor*>();
}

// Commits the open editor as Enter does.
void Commit(QWidget* open) {
    // Qt's item delegates queue the commit on Return instead of doing it at once, so events are
    // processed before a caller reads the cell or the status line.
    QTest::keyClick(open, Qt::Key_Return);
    QCoreApplication::processEvents();
}

}  // namespace

// Qt Test finds the tests through the meta-object, so a method runs as a test only if it is
// declared among the private slots.
class RookieEditorTest : public QObject {
    Q_OBJECT

  private slots:
    void theGameMenuOpensTheRookieFile();
    void valuesAreTakenAsTheDraftReadsThemOrRefused();
    void cellsAreEditedWithTheEditorsOfTheirColumns();
    void theSavedFileIsWhatTheDraftReads();
    void aRefusedFileOpensWithItsPlacesMarked();
    void sortingAndSearchKeepTheFileLines();
    void theOwnClassIsMadeOfChosenRows();
    void csvIsWrittenAndReadBack();
};

void RookieEditorTest::theGameMenuOpensTheRookieFile() {
    QtScreen screen(KELVORO_SOURCE_DIR, SilentMusic());
    screen.MainWindow().show();
    std::string opened;
    int rows = 0;
    // The values are copied out because the dialog is gone when they are compared. Another kind of
    // dialog is closed too, leaving an empty path and 0 rows, so the test fails instead of
    // hanging.
    WhenModalShown([&](QDialog* dialog) {
        if (auto* editor = qobject_cast<RookieEditor*>(dialog)) {
            opened = editor->FilePath();
            rows = editor->Model(RookieSection::Names)->rowCount();
        }
        dialog->close();
    });
    screen.MainWindow().RookieEditorItem()->trigger();
    QCOMPARE(opened, std::string(KELVORO_SOURCE_DIR) + "/Data/Rookie.dat");
    QCOMPARE(rows, 380);
}

// A value stands in its column as the draft cuts it back, or is refused as the check refuses it.
void RookieEditorTest::valuesAreTakenAsTheDraftReadsThemOrRefused() {
    using enum RookieSection;
    // Lengths count Shift-JIS bytes: eight full-width characters make 16 and fit a name, nine make
    // 18 and do not. Half-width kana take one byte each, so three are too long for a column of 2.
    const struct {
        RookieSection section;
        const char* title;
        const char* typed;
        const char* stored;  // nullptr: refused with `why`
        const char* why;
    } cases[] = {
        {Names, "名前", "　若葉 一郎 ", "若葉 一郎", ""},
        {Names, "名前", "八文字の名前です", "八文字の名前です", ""},  // 16 bytes
        {Names, "名前", "九文字の名前ですよ", nullptr, "長すぎます（16 バイトまで）。"},
        {Names, "名前", "   ", nullptr, "空にはできません。"},
        {Names, "名前", "星\U0001F31F", nullptr, "Shift-JIS で書けない文字は使えません。"},
        {Fielders, "肩", " A ", "A", ""},
        {Fielders, "肩", "X", nullptr, "S、A、B、C、D、E、- のどれかです。"},
        {Fielders, "タ", "ﾎﾎﾎ", nullptr, "長すぎます（2 バイトまで）。"},
        {Fielders, "信頼", "-", "- ", ""},  // the draft keeps trust's blanks
        {Fielders, "信頼", " 5", " 5", ""},
        {Fielders, "対左", "○", "○", ""},
        {Fielders, "席", "", nullptr, "空にはできません。"},
        {Fielders, "指数", "12345", nullptr, "長すぎます（4 バイトまで）。"},
        {Pitchers, "投法", "左", "左", ""},
        {Pitchers, "投法", "左右", nullptr, "長すぎます（2 バイトまで）。"},
        {Pitchers, "球速", "155", "155", ""},
    };
    EditorFolder folder;
    RookieEditor editor(folder.Folder());
    for (const auto& c : cases) {
        RookieTableModel* model = editor.Model(c.section);
        // Every case writes to row 3 and nothing is put back, so a refused value must leave what
        // the case before it stored in that column, not the shipped value.
        const QModelIndex at = model->index(3, ColumnTitled(c.section, c.title));
        const QString before = at.data().toString();
        QString refused;
        const auto watch = connect(model, &RookieTableModel::ValueRefused, this,
                                   [&](const QModelIndex&, const QString& why) { refused = why; });
        const bool taken = model->setData(at, QString::fromUtf8(c.typed));
        // The handler holds a reference to this pass's refused, so it must be gone before the next
        // pass, or a later signal would write to a destroyed string.
        disconnect(watch);
        QCOMPARE(taken, c.stored != nullptr);
        QCOMPARE(at.data().toString(), c.stored != nullptr ? QString::fromUtf8(c.stored) : before);
        // A value taken must send no refusal, so refused stays empty and equals the empty why of
        // its case.
        QCOMPARE(refused, QString::fromUtf8(c.why));
    }
}

void RookieEditorTest::cellsAreEditedWithTheEditorsOfTheirColumns() {
    EditorFolder folder;
    RookieEditor editor(folder.Folder());
    editor.show();
    // Cell editors need a window that is really shown to take the keys sent to them.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(editor.Tabs()->count(), 3);
    QVERIFY(!editor.Edited());

    auto* letters = OpenEditor<QComboBox>(editor, RookieSection::Fielders, 0, "肩");
    QVERIFY(letters != nullptr);
    // The seven choices are the six letters S and A to E, and the dash, the same set the refusal
    // message names.
    QCOMPARE(letters->count(), 7);
    letters->setCurrentText(QStringLiteral("S"));
    Commit(letters);
    QCOMPARE(Cell(editor, RookieSection::Fielders, 0, "肩"), QStringLiteral("S"));
    QVERIFY(editor.Edited());

    auto* number = OpenEditor<QSpinBox>(editor, RookieSection::Pitchers, 1, "球速");
    QVERIFY(number != nullptr);
    // Four digits are the most the column's 4 bytes hold.
    QCOMPARE(number->maximum(), 9999);
    number->setValue(151);
    Commit(number);
    QCOMPARE(Cell(editor, RookieSection::Pitchers, 1, "球速"), QStringLiteral("151"));

    const QString name = Cell(editor, RookieSection::Names, 2, "名前");
    auto* line = OpenEditor<QLineEdit>(editor, RookieSection::Names, 2, "名前");
    QVERIFY(line != nullptr);
    // Twelve full-width characters make 24 bytes, over the 16 a name may have. The line edit lets
    // them be typed; the refusal comes at the commit, which keeps the old name and gives the
    // reason in the status line.
    line->setText(QStringLiteral("とても長すぎる新人の名前"));
    Commit(line);
    QCOMPARE(Cell(editor, RookieSection::Names, 2, "名前"), name);
    QCOMPARE(editor.StatusLine()->text(), QStringLiteral("長すぎます（16 バイトまで）。"));

    // Closing asks before the edits go: no keeps the window, yes closes it.
    for (const bool drop : {false, true}) {
        // Refusing comes first, since agreeing closes the window and ends the loop's use of it.
        // The edits made above are unsaved, which is why Escape brings up the question at all.
        WhenModalShown([drop](QDialog* dialog) {
            auto* box = qobject_cast<MessageBox*>(dialog);
            QVERIFY(box != nullptr);
            (drop ? box->YesButton() : box->NoButton())->click();
        });
        QTest::keyClick(&editor, Qt::Key_Escape);
        QCOMPARE(editor.isVisible(), !drop);
    }
}

// Saved unchanged, the shipped file is written back byte for byte; saved edited, it passes the
// check, the draft cuts from it the values shown, the old file stays as .bak, and the file keeps
// its mode.
void RookieEditorTest::theSavedFileIsWhatTheDraftReads() {
    EditorFolder folder;
    const std::string shipped = ReadBytes(kShipped);
    std::filesystem::permissions(folder.RookiePath(), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_write |
                                                          std::filesystem::perms::group_read);
    // The mode is read back instead of reusing the bits asked for, since a platform may not keep
    // every one of them.
    const auto mode = std::filesystem::status(folder.RookiePath()).permissions();
    // Held outside the block so that the rows can be compared with the file after the editor is
    // destroyed.
    RookieFileRows edited;
    {
        RookieEditor editor(folder.Folder());
        QVERIFY(editor.Save());
        QCOMPARE(ReadBytes(folder.RookiePath()), shipped);

        RookieTableModel* names = editor.Model(RookieSection::Names);
        QVERIFY(names->setData(names->index(0, 0), QStringLiteral("　春野 ｶｲ")));
        RookieTableModel* fielders = editor.Model(RookieSection::Fielders);
        QVERIFY(fielders->setData(
            fielders->index(99, ColumnTitled(RookieSection::Fielders, "信頼")), "+2"));
        QVERIFY(fielders->setData(
            fielders->index(99, ColumnTitled(RookieSection::Fielders, "指数")), "1000"));
        RookieTableModel* pitchers = editor.Model(RookieSection::Pitchers);
        QVERIFY(pitchers->setData(
            pitchers->index(149, ColumnTitled(RookieSection::Pitchers, "回復")), "A"));
        QVERIFY(editor.Save());
        QVERIFY(!editor.Edited());
        edited = editor.Rows();
    }
    // The first save left the shipped bytes in place, so the backup equals them whichever of the
    // two saves wrote it.
    QCOMPARE(ReadBytes(folder.RookiePath() + ".bak"), shipped);
    QCOMPARE(std::filesystem::status(folder.RookiePath()).permissions(), mode);
    QVERIFY(RookieFileReport(folder.RookiePath()).empty());

    const std::optional<RookieFile> saved = LoadRookieFile(folder.RookiePath());
    QVERIFY(saved && saved->unusablePlace.empty());
    // The full-width blank typed before the name is gone, while the one between its parts stays.
    QCOMPARE(DecodeShiftJis(TrimShiftJisBlanks(RookieFileLine(*saved, 1))), std::string("春野 ｶｲ"));
    const FielderRecord fielder =
        RookieFielderFromLine(TrimShiftJisBlanks(RookieFileLine(*saved, 480)));
    QCOMPARE(fielder.trust, std::string("+2"));
    QCOMPARE(fielder.index, std::string("1000"));
    QCOMPARE(RookiePitcherFromLine(TrimShiftJisBlanks(RookieFileLine(*saved, 630))).recovery,
             std::string("A"));
    QVERIFY(RowsOfRookieFile(*saved, kRookieFileShape) == edited);

    const RookieEditor reopened(folder.Folder());
    QVERIFY(reopened.Rows() == edited);

    // A file written by hand, with LF line ends, blanks before a line and trust with its blank,
    // is saved as the draft reads it.
    std::string designed;
    for (const std::string& line : DesignedRookieLines()) {
        designed += EncodeShiftJis(line) + "\n";
    }
    designed.insert(designed.find("\n" + EncodeShiftJis(DesignedRookieLines()[380])) + 1, "   ");
    WriteBytes(folder.RookiePath(), designed);
    RookieEditor handMade(folder.Folder());
    const RookieFileRows read = handMade.Rows();
    // The blanks before the line are dropped, yet trust keeps the blank inside its own two bytes.
    QCOMPARE(read[1][0][static_cast<std::size_t>(ColumnTitled(RookieSection::Fielders, "信頼"))],
             std::string(" 3"));
    QVERIFY(handMade.Save());
    QVERIFY(RookieFileReport(folder.RookiePath()).empty());
    QVERIFY(RowsOfRookieFile(*LoadRookieFile(folder.RookiePath()), kRookieFileShape) == read);
}

void RookieEditorTest::aRefusedFileOpensWithItsPlacesMarked() {
    EditorFolder folder;
    std::string bytes = WithLine(ReadBytes(kShipped), 5, "とても長すぎる新人の名前");
    bytes = WithLine(bytes, 400, "R  ｼ  - - E D - -  E  D  X  D  E  E  C +1 -  330");
    WriteBytes(folder.RookiePath(), bytes);
    // Listed straight from the same bytes, these faults give the texts and the order the editor's
    // list must show.
    const std::vector<RookieFault> faults = ListRookieFaults(SplitRookieFile(bytes));
    QCOMPARE(faults.size(), std::size_t{2});

    RookieEditor editor(folder.Folder());
    QCOMPARE(editor.FaultList()->count(), 2);
    const struct {
        RookieSection section;
        int row;
        const char* title;
    } places[] = {{RookieSection::Names, 4, "名前"}, {RookieSection::Fielders, 19, "眼"}};
    for (std::size_t n = 0; n < 2; ++n) {
        const QString text = QString::fromStdString(DescribeRookieFault(faults[n]));
        QCOMPARE(editor.FaultList()->item(static_cast<int>(n))->text(), text);
        RookieTableModel* model = editor.Model(places[n].section);
        const QModelIndex at =
            model->index(places[n].row, ColumnTitled(places[n].section, places[n].title));
        QCOMPARE(at.data(Qt::ToolTipRole).toString(), text);
        QVERIFY(at.data(Qt::BackgroundRole).isValid());
    }
    // Another cell of the faulty line stays unmarked: the mark belongs to the cell, not to its
    // row.
    QVERIFY(
        !editor.Model(RookieSection::Fielders)->index(19, 0).data(Qt::BackgroundRole).isValid());

    // A click on a place shows its cell, even one the search hides.
    editor.SearchLine()->setText(QStringLiteral("見つからない"));
    // With every fielder hidden, the click can reach the cell only by clearing the search, which
    // the checks after it confirm.
    QCOMPARE(editor.Sorted(RookieSection::Fielders)->rowCount(), 0);
    QTest::mouseClick(editor.FaultList()->viewport(), Qt::LeftButton, {},
                      editor.FaultList()->visualItemRect(editor.FaultList()->item(1)).center());
    QCOMPARE(editor.Tabs()->currentWidget(), editor.Table(RookieSection::Fielders));
    QVERIFY(editor.SearchLine()->text().isEmpty());
    // The table's current index belongs to the proxy. Mapped back it gives the file row, and it
    // can then be handed to the source model's setData below.
    const QModelIndex current =
        editor.Sorted(RookieSection::Fielders)
            ->mapToSource(editor.Table(RookieSection::Fielders)->currentIndex());
    QCOMPARE(current.row(), 19);
    QCOMPARE(current.column(), ColumnTitled(RookieSection::Fielders, "眼"));

    // A refused save must leave the file exactly as it was, and the status line counts the places
    // still to be put right.
    QVERIFY(!editor.Save());
    QCOMPARE(ReadBytes(folder.RookiePath()), bytes);
    QVERIFY(editor.StatusLine()->text().contains(QStringLiteral("2 か所")));
    QVERIFY(
        editor.Model(RookieSection::Names)
            ->setData(editor.Model(RookieSection::Names)->index(4, 0), QStringLiteral("短い名前")));
    QVERIFY(editor.Model(RookieSection::Fielders)->setData(current, QStringLiteral("B")));
    // Each value put right takes its fault off the list without reopening the file, and only with
    // none left does the save go through.
    QCOMPARE(editor.FaultList()->count(), 0);
    QVERIFY(editor.Save());
    QVERIFY(RookieFileReport(folder.RookiePath()).empty());

    // A file short of lines opens with the lines it lacks blank and marked.
    WriteBytes(folder.RookiePath(), bytes.substr(0, bytes.find("\r\n") + 2));
    RookieEditor shortFile(folder.Folder());
    QCOMPARE(shortFile.Model(RookieSection::Names)->rowCount(), 380);
    QCOMPARE(shortFile.Model(RookieSection::Pitchers)->rowCount(), 150);
    QVERIFY(shortFile.StatusLine()->text().startsWith(QStringLiteral("1行しかありません")));
    // Every blank cell counts as one fault: 379 names, 100 fielders of 18 columns and 150 pitchers
    // of 11, so 379 + 1800 + 1650 = 3829.
    QCOMPARE(shortFile.FaultList()->count(), 379 + 100 * 18 + 150 * 11);
}

void RookieEditorTest::sortingAndSearchKeepTheFileLines() {
    EditorFolder folder;
    RookieEditor editor(folder.Folder());
    QSortFilterProxyModel* sorted = editor.Sorted(RookieSection::Fielders);
    const int index = ColumnTitled(RookieSection::Fielders, "指数");
    editor.Table(RookieSection::Fielders)->sortByColumn(index, Qt::DescendingOrder);
    int highest = 0;
    // The source rows stay in file order while the proxy sorts, so the highest value found here is
    // independent of the sorting under test.
    const std::vector<std::vector<std::string>>& rows =
        editor.Model(RookieSection::Fielders)->Rows();
    for (const std::vector<std::string>& row : rows) {
        // Compared as numbers, since as text 90 would come after 330. Every index in the shipped
        // file has to be a number, or stoi throws.
        highest = std::max(highest, std::stoi(row[static_cast<std::size_t>(index)]));
    }
    QCOMPARE(sorted->index(0, index).data().toInt(), highest);
    // The rows keep their file lines, 381.. for the fielders.
    const int line = sorted->headerData(0, Qt::Vertical, Qt::DisplayRole).toInt();
    QCOMPARE(QString::fromStdString(
                 rows[static_cast<std::size_t>(line - 381)][static_cast<std::size_t>(index)]),
             sorted->index(0, index).data().toString());
    // Rating letters sort by their value, S first.
    const int arm = ColumnTitled(RookieSection::Fielders, "肩");
    editor.Table(RookieSection::Fielders)->sortByColumn(arm, Qt::DescendingOrder);
    const QString best = sorted->index(0, arm).data().toString();
    // Either letter will do, as the file's best arm may be an A. Plain text order, descending,
    // would put an E before that A.
    QVERIFY2(best == QStringLiteral("S") || best == QStringLiteral("A"), qPrintable(best));

    const QString name = Cell(editor, RookieSection::Names, 7, "名前");
    editor.SearchLine()->setText(name);
    // The name searched for must occur in no other name of the file. Row 7 then remains alone and
    // still shows its file line, 8.
    QCOMPARE(editor.Sorted(RookieSection::Names)->rowCount(), 1);
    QCOMPARE(editor.Sorted(RookieSection::Names)->headerData(0, Qt::Vertical, Qt::DisplayRole),
             QVariant(8));
    editor.SearchLine()->clear();
    QCOMPARE(editor.Sorted(RookieSection::Names)->rowCount(), 380);
}

// With no class of one's own the editor says how to make one; made of the rows chosen and those
// shown after them, and saved, it is a class the draft takes.
void RookieEditorTest::theOwnClassIsMadeOfChosenRows() {
    EditorFolder folder;
    RookieEditor editor(folder.Folder());
    // Choice 0 is the rookie file and choice 1 the own class, which does not exist yet.
    editor.FileChoice()->setCurrentIndex(1);
    QCOMPARE(editor.Model(RookieSection::Names)->rowCount(), 0);
    QVERIFY(!editor.SaveButton()->isEnabled());
    QVERIFY(!editor.MakeClassButton()->isEnabled());
    QVERIFY(editor.StatusLine()->text().contains(QStringLiteral("自分のクラスを作る")));
    // Save is called directly as well, since the disabled button alone would not show that no
    // empty class file gets written.
    QVERIFY(!editor.Save());
    QVERIFY(!std::filesystem::exists(folder.ClassPath()));
    editor.FileChoice()->setCurrentIndex(0);
    const RookieFileRows file = editor.Rows();

    QTableView* names = editor.Table(RookieSection::Names);
    // One name is chosen and nothing in the other sections, so the class has to be filled up with
    // rows in the order shown.
    names->selectionModel()->select(editor.Sorted(RookieSection::Names)->index(30, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Sorting the pitchers makes the shown order differ from the file's, so that filling by file
    // order can be told apart from filling by what is shown.
    editor.Table(RookieSection::Pitchers)
        ->sortByColumn(ColumnTitled(RookieSection::Pitchers, "指数"), Qt::AscendingOrder);
    QSortFilterProxyModel* pitchers = editor.Sorted(RookieSection::Pitchers);
    // Taken before the click, because making the class switches the editor to the class file and
    // its rows.
    const int firstShown = pitchers->mapToSource(pitchers->index(0, 0)).row();
    editor.MakeClassButton()->click();
    QCOMPARE(editor.FileChoice()->currentIndex(), 1);
    QCOMPARE(editor.FilePath(), folder.ClassPath());
    // The new class exists only in the editor until it is saved.
    QVERIFY(editor.Edited());
    const RookieFileRows own = editor.Rows();
    QCOMPARE(own[0].size(), std::size_t{24});
    QCOMPARE(own[1].size(), std::size_t{12});
    QCOMPARE(own[2].size(), std::size_t{12});
    // The chosen name leads, and filling then starts from the first row shown: own name 0 is file
    // row 30 and own name 1 is file row 0. With no fielder chosen or sorted, the twelve are file
    // rows 0 to 11.
    QVERIFY(own[0][0] == file[0][30]);
    QVERIFY(own[0][1] == file[0][0]);
    QVERIFY(own[1][11] == file[1][11]);
    QVERIFY(own[2][0] == file[2][static_cast<std::size_t>(firstShown)]);

    QVERIFY(editor.Save());
    QVERIFY(RookieFileReport(folder.ClassPath(), kRookieClassShape).empty());
    RookieEditor reopened(folder.Folder());
    reopened.FileChoice()->setCurrentIndex(1);
    QVERIFY(reopened.Rows() == own);
}

// Written as CSV and read back, the rows are the same; a CSV refused says where.
void RookieEditorTest::csvIsWrittenAndReadBack() {
    EditorFolder folder;
    RookieEditor editor(folder.Folder());
    const RookieFileRows file = editor.Rows();
    const std::string csv = folder.Folder() + "/class.csv";
    QVERIFY(editor.ExportCsv(csv));
    // These are the bytes of the UTF-8 byte order mark, by which spreadsheet programs recognise
    // the encoding.
    QVERIFY(ReadBytes(csv).starts_with("\xEF\xBB\xBF"));

    RookieTableModel* names = editor.Model(RookieSection::Names);
    // Changes a row after the export, so that the import has something to restore.
    QVERIFY(names->setData(names->index(0, 0), QStringLiteral("別の名前")));
    QVERIFY(editor.ImportCsv(csv));
    QVERIFY(editor.Rows() == file);
    // Having the same rows as the file again does not clear the edited state.
    QVERIFY(editor.Edited());

    WriteBytes(csv, ReplaceAll(ReadBytes(csv), "\r\n名前,", "\r\n名無し,"));
    QString told;
    WhenModalShown([&](QDialog* dialog) {
        if (auto* box = qobject_cast<MessageBox*>(dialog)) {
            told = box->MessageLabel()->text();
        }
        dialog->close();
    });
    QVERIFY(!editor.ImportCsv(csv));
    QVERIFY2(told.contains(QStringLiteral("2行目 1列目")), qPrintable(told));
    // A refused import changes no row, not even those it could have read.
    QVERIFY(editor.Rows() == file);
}

// The Q_OBJECT class is defined in this source file, so its generated .moc has to be included
// after it; without that the meta-object code would be missing at link time.
KELVORO_QTEST_MAIN(RookieEditorTest)
#include "rookie_editor_test.moc"
