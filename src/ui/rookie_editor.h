#pragma once

// The rookie editor: the names and the rating lines of a rookie file in three tables (名前, 野手,
// 投手) that sort by any column and filter by a search line, with the places the draft cannot
// use marked and listed. It edits the rookie file Data/Rookie.dat or the player's own class
// Data/RookieClass.dat, makes the own class from rows of the rookie file, reads and writes CSV,
// and saves with the game's safe save. Opened from the game menu while no off-season runs.

#include <QDialog>
#include <QFileDialog>
#include <array>
#include <cstddef>
#include <string>

#include "ui/rookie_file_rows.h"
#include "ui/rookie_table_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

class RookieEditor : public QDialog {
    Q_OBJECT

  public:
    // The editor of the rookie files in the folder's Data folder, the rookie file open.
    explicit RookieEditor(const std::string& programFolder, QWidget* parent = nullptr);

    // Which file is open: 0 the rookie file, 1 the own class.
    QComboBox* FileChoice() const { return fileChoice_; }
    QLineEdit* SearchLine() const { return searchLine_; }
    QTabWidget* Tabs() const { return tabs_; }
    QTableView* Table(RookieSection section) const { return tables_[Index(section)]; }
    RookieTableModel* Model(RookieSection section) const { return models_[Index(section)]; }
    QSortFilterProxyModel* Sorted(RookieSection section) const { return sorted_[Index(section)]; }
    QListWidget* FaultList() const { return faultList_; }
    QLabel* StatusLine() const { return statusLine_; }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* MakeClassButton() const { return makeClassButton_; }
    // The path of the open file, and whether its rows differ from what was read or saved.
    const std::string& FilePath() const { return path_; }
    bool Edited() const { return edited_; }

    // The rows of the three tables.
    RookieFileRows Rows() const;

    // Saves the rows to the open file; false, saying why, when they hold a place the draft cannot
    // use or the save fails, and when no file is open.
    bool Save();
    // Shows the rows of a CSV in place of the open file's (not saved yet); false, saying where,
    // for a CSV refused.
    bool ImportCsv(const std::string& path);
    // Writes the rows as CSV; false, saying why, when that fails, and when no file is open.
    bool ExportCsv(const std::string& path);
    // Opens the own class made of rows of the rookie file (not saved yet): those selected in each
    // table, then those after them as the tables show them.
    void MakeOwnClass();

    // Asks before edits not saved are dropped: closing keeps the window when the player says no.
    void reject() override;

  private:
    static std::size_t Index(RookieSection section) { return static_cast<std::size_t>(section); }

    std::string programFolder_;
    std::string path_;
    int shownFile_ = 0;
    bool edited_ = false;
    QComboBox* fileChoice_;
    QLineEdit* searchLine_;
    QTabWidget* tabs_;
    std::array<RookieTableModel*, 3> models_{};
    std::array<QSortFilterProxyModel*, 3> sorted_{};
    std::array<QTableView*, 3> tables_{};
    QListWidget* faultList_;
    QLabel* faultLabel_;
    QLabel* statusLine_;
    QPushButton* saveButton_;
    QPushButton* makeClassButton_;
    QPushButton* exportButton_;

    QString AskForCsv(QFileDialog::AcceptMode mode, const QString& title);
    RookieFileShape Shape() const;
    void OpenChosenFile();
    void ShowRows(const RookieFileRows& rows);
    void ListFaults();
    void JumpToFault(int row);
    bool MayDropEdits();
};
