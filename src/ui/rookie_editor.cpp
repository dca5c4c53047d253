/*
 * Shows one rookie file as three tables and writes it back. Each section has a model, a sorting
 * and filtering proxy over it and a table view. Opening a file, importing a CSV and making the own
 * class all end in ShowRows, which refills the models, marks the faults and lists them. ShowRows
 * also sets the status line and leaves edited_ alone, so callers put their own message after it
 * and keep the flag themselves. Saving and exporting read the models, not the proxies, so sorting
 * and searching don't change what is written.
 */
#include "ui/rookie_editor.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "data/check_text.h"
#include "data/file_replace.h"
#include "data/team_data_reader.h"
#include "data/text_utils.h"
#include "draft/rookie_csv.h"
#include "ui/file_dialogs.h"
#include "ui/message_box.h"
#include "ui/rookie_cell_delegate.h"

namespace {

// The files the editor edits, and what it says of one that is missing.
struct EditedFile {
    const char* path;
    RookieFileShape shape;
    const char* missing;
};
// The order is that of the entries in fileChoice_: shownFile_, the index chosen there, picks the
// entry here. MakeOwnClass also counts on 1 being the own class.
constexpr EditedFile kEditedFiles[] = {
    {kRookieFilePath, kRookieFileShape,
     "Data/Rookie.dat がありません。CSV 読み込み(I) で作れます。"},
    {kRookieClassPath, kRookieClassShape,
     "自分のクラス（Data/RookieClass.dat）はまだありません。新人ファイルで行を選んで"
     "「自分のクラスを作る(N)」を押すか、CSV 読み込み(I) で作れます。"},
};

const QStringList kCsvFilters = {QStringLiteral("CSV ファイル(*.csv)"),
                                 QStringLiteral("全てのファイル(*.*)")};

// Tabs are added in this order, and JumpToFault uses a section's number as its tab index, so the
// order has to follow the enum's values.
constexpr RookieSection kSections[] = {RookieSection::Names, RookieSection::Fielders,
                                       RookieSection::Pitchers};

const char* TabTitle(RookieSection section) {
    switch (section) {
        case RookieSection::Names:
            return "名前(&1)";
        case RookieSection::Fielders:
            return "野手(&2)";
        case RookieSection::Pitchers:
            break;
    }
    return "投手(&3)";
}

// A list entry's place: the section and the row and column of its model.
constexpr int kFaultSectionRole = Qt::UserRole;
// Row and column are those of the source model, not of the sorted view, so an entry still points
// to its cell after the table is sorted or filtered.
constexpr int kFaultRowRole = Qt::UserRole + 1;
constexpr int kFaultColumnRole = Qt::UserRole + 2;

QTableView* MakeTable(QSortFilterProxyModel* sorted, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setModel(sorted);
    // setItemDelegate doesn't take ownership; the table as parent deletes the delegate.
    table->setItemDelegate(new RookieCellDelegate(table));
    table->setSortingEnabled(true);
    table->sortByColumn(-1, Qt::AscendingOrder);  // file order until a title is clicked
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

}  // namespace

RookieEditor::RookieEditor(const std::string& programFolder, QWidget* parent)
    : QDialog(parent), programFolder_(programFolder) {
    setWindowTitle(QStringLiteral("新人ファイルの編集"));
    resize(900, 640);

    fileChoice_ = new QComboBox(this);
    fileChoice_->addItem(
        QStringLiteral("Data/Rookie.dat（新人ファイル: 名前 380、野手 100、投手 150 行）"));
    fileChoice_->addItem(
        QStringLiteral("Data/RookieClass.dat（自分のクラス: 名前 24、野手 12、投手 12 行）"));
    auto* fileLabel = new QLabel(QStringLiteral("ファイル(&F):"), this);
    fileLabel->setBuddy(fileChoice_);
    makeClassButton_ = new QPushButton(QStringLiteral("自分のクラスを作る(&N)"), this);
    makeClassButton_->setToolTip(
        QStringLiteral("新人ファイルで選んだ行（なければ表示の上から）で自分のクラスを作ります"));

    searchLine_ = new QLineEdit(this);
    searchLine_->setPlaceholderText(QStringLiteral("名前や値を入力すると、合う行だけを表示します"));
    searchLine_->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(QStringLiteral("検索(&K):"), this);
    searchLabel->setBuddy(searchLine_);

    tabs_ = new QTabWidget(this);
    for (const RookieSection section : kSections) {
        const std::size_t at = Index(section);
        models_[at] = new RookieTableModel(section, this);
        sorted_[at] = new QSortFilterProxyModel(this);
        sorted_[at]->setSourceModel(models_[at]);
        sorted_[at]->setSortRole(kSortRole);
        // Key column -1 makes the search match a row when any of its columns holds the text.
        sorted_[at]->setFilterKeyColumn(-1);
        sorted_[at]->setFilterCaseSensitivity(Qt::CaseInsensitive);
        tables_[at] = MakeTable(sorted_[at], tabs_);
        tabs_->addTab(tables_[at], QString::fromUtf8(TabTitle(section)));
        connect(models_[at], &RookieTableModel::ValueRefused, this,
                [this](const QModelIndex&, const QString& why) { statusLine_->setText(why); });
        // An edit can mend a fault or make one, so the list is built anew after each. Clearing the
        // status line also removes the reason for an earlier refusal.
        connect(models_[at], &RookieTableModel::Edited, this, [this] {
            edited_ = true;
            statusLine_->clear();
            ListFaults();
        });
    }
    connect(searchLine_, &QLineEdit::textChanged, this, [this](const QString& text) {
        for (QSortFilterProxyModel* sorted : sorted_) {
            // The text is matched literally, not as a pattern; an empty text shows every row
            // again.
            sorted->setFilterFixedString(text);
        }
    });

    faultList_ = new QListWidget(this);
    faultList_->setMaximumHeight(110);
    faultLabel_ = new QLabel(this);
    faultLabel_->setBuddy(faultList_);
    connect(faultList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { JumpToFault(faultList_->row(item)); });
    connect(faultList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { JumpToFault(faultList_->row(item)); });

    statusLine_ = new QLabel(this);
    statusLine_->setWordWrap(true);
    auto* importButton = new QPushButton(QStringLiteral("CSV 読み込み(&I)..."), this);
    exportButton_ = new QPushButton(QStringLiteral("CSV 書き出し(&E)..."), this);
    saveButton_ = new QPushButton(QStringLiteral("保存(&S)"), this);
    auto* closeButton = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    for (QPushButton* button :
         {makeClassButton_, importButton, exportButton_, saveButton_, closeButton}) {
        // In a dialog, push buttons are auto-default, so without this Enter in the search line
        // would press one of them.
        button->setAutoDefault(false);
    }
    connect(saveButton_, &QPushButton::clicked, this, [this] { Save(); });
    connect(makeClassButton_, &QPushButton::clicked, this, [this] { MakeOwnClass(); });
    connect(importButton, &QPushButton::clicked, this, [this] {
        const QString path = AskForCsv(QFileDialog::AcceptOpen, QStringLiteral("CSV の読み込み"));
        // The question about unsaved edits comes only after a path was chosen, so leaving the file
        // dialog with no path asks nothing and changes nothing.
        if (!path.isEmpty() && MayDropEdits()) {
            ImportCsv(path.toStdString());
        }
    });
    connect(exportButton_, &QPushButton::clicked, this, [this] {
        const QString path = AskForCsv(QFileDialog::AcceptSave, QStringLiteral("CSV の書き出し"));
        if (!path.isEmpty()) {
            ExportCsv(path.toStdString());
        }
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Connected only after the entries were added: the first addItem moves the index from -1 to 0,
    // which would open the file before the tables exist.
    connect(fileChoice_, &QComboBox::currentIndexChanged, this, [this] { OpenChosenFile(); });

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(fileChoice_, 1);
    fileRow->addWidget(makeClassButton_);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(searchLine_, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(importButton);
    buttonRow->addWidget(exportButton_);
    buttonRow->addStretch(1);
    buttonRow->addWidget(saveButton_);
    buttonRow->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addLayout(searchRow);
    layout->addWidget(tabs_, 1);
    layout->addWidget(faultLabel_);
    layout->addWidget(faultList_);
    layout->addWidget(statusLine_);
    layout->addLayout(buttonRow);

    // Last, since it fills the models and sets the fault list, the status line and the buttons,
    // which must all exist by then.
    OpenChosenFile();
}

QString RookieEditor::AskForCsv(QFileDialog::AcceptMode mode, const QString& title) {
    return AskForFile(this, {.mode = mode,
                             .title = title,
                             .folder = QString::fromStdString(MakePathFile(programFolder_, "Data")),
                             .filters = kCsvFilters,
                             .defaultSuffix = QStringLiteral("csv")});
}

// Goes by shownFile_, not by the choice box, which may already show another entry while the player
// is asked about unsaved edits.
RookieFileShape RookieEditor::Shape() const {
    return kEditedFiles[static_cast<std::size_t>(shownFile_)].shape;
}

RookieFileRows RookieEditor::Rows() const {
    return {models_[0]->Rows(), models_[1]->Rows(), models_[2]->Rows()};
}

void RookieEditor::OpenChosenFile() {
    // At construction both indexes are 0, so nothing is asked. Later, with edits in file 0 and
    // entry 1 chosen, a "no" sets the box back to 0 and leaves rows and path as they are. The
    // signals are blocked so that setting it back doesn't call this method again.
    if (fileChoice_->currentIndex() != shownFile_ && !MayDropEdits()) {
        const QSignalBlocker still(fileChoice_);
        fileChoice_->setCurrentIndex(shownFile_);
        return;
    }
    shownFile_ = fileChoice_->currentIndex();
    const EditedFile& chosen = kEditedFiles[static_cast<std::size_t>(shownFile_)];
    // Set before the file is looked for, so that a CSV imported while the file is missing is saved
    // to this path and creates it.
    path_ = MakePathFile(programFolder_, chosen.path);
    edited_ = false;
    if (!QFileInfo::exists(QString::fromStdString(path_))) {
        // Empty rows stand for "no file open": Save and ExportCsv return false on them, and
        // ShowRows disables their buttons.
        ShowRows({});
        statusLine_->setText(QString::fromUtf8(chosen.missing));
        return;
    }
    WholeFile read = ReadWholeFile(path_);
    if (read.status == WholeFile::Status::Unreadable ||
        read.status == WholeFile::Status::TooLarge) {
        ShowRows({});
        statusLine_->setText(QString::fromStdString(UnreadReason(read, chosen.path)));
        return;
    }
    const RookieFile file = SplitRookieFile(std::move(read.bytes), chosen.shape);
    ShowRows(RowsOfRookieFile(file, chosen.shape));
    // Comes after ShowRows, whose hint about marked places this message replaces; the marks and
    // the list stay.
    if (const std::string missing = MissingLinesFault(file, chosen.shape); !missing.empty()) {
        statusLine_->setText(QString::fromStdString(missing) +
                             QStringLiteral("。足りない行は空の行にしてあります。"));
    }
}

void RookieEditor::ShowRows(const RookieFileRows& rows) {
    int firstLine = 1;
    for (const RookieSection section : kSections) {
        models_[Index(section)]->SetRows(rows[Index(section)], firstLine);
        firstLine += static_cast<int>(rows[Index(section)].size());
    }
    // The marks go onto the new rows, so SetRows has to run first; ListFaults then reads them back
    // from the models.
    for (const RookieRowFault& fault : RowFaultsOf(rows)) {
        models_[Index(fault.section)]->MarkFault(fault.row, fault.column,
                                                 QString::fromStdString(fault.text));
    }
    ListFaults();
    statusLine_->setText(
        faultList_->count() == 0
            ? QString()
            : QStringLiteral("ドラフトが使えない箇所に色を付けてあります。一覧で"
                             "選ぶとその欄に移ります。直してから保存してください。"));
    for (QPushButton* button : {saveButton_, exportButton_}) {
        button->setEnabled(!rows[0].empty());
    }
    // The own class is made from rows of the rookie file, so the button works only while that file
    // (index 0) is open and has rows.
    makeClassButton_->setEnabled(shownFile_ == 0 && !rows[0].empty());
}

void RookieEditor::ListFaults() {
    faultList_->clear();
    for (const RookieSection section : kSections) {
        for (const auto& [place, tip] : models_[Index(section)]->Faults()) {
            // Giving the list as parent also adds the item to it, and the list then owns it.
            auto* item = new QListWidgetItem(tip, faultList_);
            item->setData(kFaultSectionRole, static_cast<int>(section));
            item->setData(kFaultRowRole, place.first);
            item->setData(kFaultColumnRole, place.second);
        }
    }
    faultLabel_->setText(QStringLiteral("直す箇所(&P): %1").arg(faultList_->count()));
}

void RookieEditor::JumpToFault(int row) {
    const QListWidgetItem* item = faultList_->item(row);
    if (item == nullptr) {
        return;
    }
    const std::size_t at = static_cast<std::size_t>(item->data(kFaultSectionRole).toInt());
    const QModelIndex source =
        models_[at]->index(item->data(kFaultRowRole).toInt(), item->data(kFaultColumnRole).toInt());
    // An invalid index means the filter hides the row. Clearing the line emits textChanged, which
    // resets the filters of all three tables before clear() returns.
    if (!sorted_[at]->mapFromSource(source).isValid()) {
        searchLine_->clear();  // the search hides the place
    }
    tabs_->setCurrentIndex(static_cast<int>(at));
    // Mapped again, since clearing the search changes the rows the proxy shows.
    const QModelIndex shown = sorted_[at]->mapFromSource(source);
    // The cursor goes to the cell without selecting it, so that its mark stays in view.
    tables_[at]->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::Clear);
    tables_[at]->scrollTo(shown, QAbstractItemView::PositionAtCenter);
    tables_[at]->setFocus();
}

bool RookieEditor::Save() {
    if (models_[0]->rowCount() == 0) {
        return false;  // no file open
    }
    // The list follows each edit, so it tells the present state of the rows. The cursor goes to
    // the first fault, and nothing is written while one remains.
    if (faultList_->count() > 0) {
        statusLine_->setText(
            QStringLiteral("直していない箇所が %1 か所あります。直してから保存してください。")
                .arg(faultList_->count()));
        JumpToFault(0);
        return false;
    }
    const std::string bytes = RookieFileBytes(RookieFileOfRows(Rows()));
    // On failure edited_ stays true, so closing or changing the file still asks about the edits.
    if (const FileReplaceResult result = ReplaceFileContents(path_, bytes); !result.ok) {
        ShowMessageBox(path_ + " を保存できませんでした。\r" + result.reason, MessageButtons::Ok,
                       "新人ファイルの保存", this);
        return false;
    }
    edited_ = false;
    statusLine_->setText(QString::fromStdString(path_) + QStringLiteral(" を保存しました。"));
    return true;
}

bool RookieEditor::ImportCsv(const std::string& path) {
    const WholeFile read = ReadWholeFile(path);
    if (read.status != WholeFile::Status::Read) {
        ShowMessageBox(path + " を読み込めませんでした。\r" + UnreadReason(read, path),
                       MessageButtons::Ok, "CSV の読み込み", this);
        return false;
    }
    // The CSV is read against the shape of the open file. The tables are touched only once it was
    // accepted, so a refused CSV leaves the rows and their edits in place.
    const RookieCsvImport import = RookieFileFromCsv(read.bytes, Shape());
    if (!import.file) {
        ShowMessageBox(path + " を読み込めませんでした。\r" + DescribeCsvFault(import.fault),
                       MessageButtons::Ok, "CSV の読み込み", this);
        return false;
    }
    ShowRows(RowsOfRookieFile(*import.file, Shape()));
    // path_ stays that of the open file, so Save writes there and not to the CSV. Faults in the
    // imported rows are marked by ShowRows and hold up saving like others.
    edited_ = true;
    statusLine_->setText(QString::fromStdString(path) +
                         QStringLiteral(" を読み込みました。保存するまでファイルは変わりません。"));
    return true;
}

bool RookieEditor::ExportCsv(const std::string& path) {
    if (models_[0]->rowCount() == 0) {
        return false;
    }
    // Unlike Save, this doesn't stop at faults, so unfinished rows can be exported. edited_ stays
    // as it was, since the rookie file itself isn't written.
    const std::string bytes = RookieCsvBytes(RookieFileOfRows(Rows()), Shape());
    if (const FileReplaceResult result = ReplaceFileContents(path, bytes); !result.ok) {
        ShowMessageBox(path + " に書き出せませんでした。\r" + result.reason, MessageButtons::Ok,
                       "CSV の書き出し", this);
        return false;
    }
    statusLine_->setText(QString::fromStdString(path) + QStringLiteral(" に書き出しました。"));
    return true;
}

void RookieEditor::MakeOwnClass() {
    // The rows are taken from the models, so unsaved edits of the rookie file go into the class,
    // but the rookie file on disk doesn't get them.
    if (!MayDropEdits()) {
        return;
    }
    const RookieFileShape shape = kEditedFiles[1].shape;
    const int wanted[] = {shape.names, shape.fielders, shape.pitchers};
    RookieFileRows rows;
    for (const RookieSection section : kSections) {
        const std::size_t at = Index(section);
        // The selected rows, then every row, each as the table shows it, then the hidden ones.
        std::vector<int> order;
        QModelIndexList selected = tables_[at]->selectionModel()->selectedIndexes();
        // Model indexes sort by row, then column, so the selected rows come in the order shown and
        // not in the order they were clicked.
        std::sort(selected.begin(), selected.end());
        for (const QModelIndex& cell : selected) {
            // The selection holds cells, so a row with several selected cells is added several
            // times; taken lets it through once.
            order.push_back(sorted_[at]->mapToSource(cell).row());
        }
        for (int row = 0; row < sorted_[at]->rowCount(); ++row) {
            order.push_back(sorted_[at]->mapToSource(sorted_[at]->index(row, 0)).row());
        }
        for (int row = 0; row < models_[at]->rowCount(); ++row) {
            order.push_back(row);
        }
        std::vector<bool> taken(static_cast<std::size_t>(models_[at]->rowCount()));
        for (const int row : order) {
            // Takes each row at most once until the section is full. With 12 fielders wanted and 3
            // rows selected, those 3 come first, then the 9 topmost others shown; hidden rows
            // serve only if these run out. A table with too few rows gives a shorter section.
            if (static_cast<int>(rows[at].size()) < wanted[at] && !taken[row]) {
                taken[row] = true;
                rows[at].push_back(models_[at]->Rows()[static_cast<std::size_t>(row)]);
            }
        }
    }
    {
        // Without the blocker the change of index would run OpenChosenFile, which would load the
        // own class from disk into the models.
        const QSignalBlocker still(fileChoice_);
        fileChoice_->setCurrentIndex(1);
    }
    // Set before ShowRows, which reads it to disable the button for making a class.
    shownFile_ = 1;
    path_ = MakePathFile(programFolder_, kEditedFiles[1].path);
    // Only now are the models overwritten; the rows above were copied out of them.
    ShowRows(rows);
    // The class exists only in the tables so far, so leaving it without saving has to ask.
    edited_ = true;
    statusLine_->setText(
        QStringLiteral("新人ファイルの行から自分のクラスを作りました。保存すると、ドラフトは"
                       "このクラスをそのまま使います。"));
}

bool RookieEditor::MayDropEdits() {
    // Without edits the answer is yes and no box appears; with them, any result but Yes keeps the
    // edits.
    return !edited_ ||
           ShowMessageBox("変更を保存していません。保存せずに進みますか?", MessageButtons::YesNo,
                          "新人ファイルの編集", this) == MessageResult::Yes;
}

// The close button, Escape and the window's own close all come through here, so one check covers
// them.
void RookieEditor::reject() {
    if (MayDropEdits()) {
        QDialog::reject();
    }
}
