// The program's file dialogs on the offscreen platform, where Qt shows its own: Japanese texts,
// columns that fit them, and the user's Qt settings left as they were.

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "qt_test_support.h"
#include "ui/file_dialogs.h"
#include "ui/qt_settings/qt_settings_store.h"
#include "ui/translation/translations.h"

namespace {

// Everything of the user's own Qt settings, the system's left out.
QMap<QString, QVariant> UserQtSettingsNow() {
    QSettings settings = UserQtSettings();
    settings.setFallbacksEnabled(false);
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys()) {
        values.insert(key, settings.value(key));
    }
    return values;
}

bool operator==(const QtSettingsStoreState& a, const QtSettingsStoreState& b) {
    return a.organisation == b.organisation && a.settings == b.settings;
}

// Opens a file dialog on the folder, and once it lists what the folder holds, acts on it.
QString AskInFolder(const QString& folder, QFileDialog::AcceptMode mode,
                    const std::function<void(QFileDialog*)>& act) {
    WhenModalShown([act](QDialog* dialog) { act(qobject_cast<QFileDialog*>(dialog)); });
    return AskForFile(nullptr, {.mode = mode,
                                .title = QString(),
                                .folder = folder,
                                .filters = {QStringLiteral("チームデータテキスト(*.txt)")},
                                .defaultSuffix = QStringLiteral("txt")});
}

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void qtsDialogSpeaksJapaneseInColumnsThatFit();
    void theUsersQtSettingsStayAsTheyWere();

  private:
    QTemporaryDir config_;
};

// On Linux the user's Qt settings go to a folder of the test's own (the registry of the test's
// own Wine prefix on Windows), read from the first time settings are used.
void FileDialogsTest::initTestCase() {
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
#ifndef Q_OS_WIN
    QVERIFY(UserQtSettings().fileName().startsWith(config_.path()));
#endif
}

void FileDialogsTest::qtsDialogSpeaksJapaneseInColumnsThatFit() {
    if (!InstallQtTranslations()) {
        QSKIP("Qt's Japanese translation is not installed");
    }
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ベストプレープロ野球のデータ")));
    QFile league(folder.filePath(QStringLiteral("2027年シーズン終了後のリーグ.txt")));
    QVERIFY(league.open(QIODevice::WriteOnly));
    league.write(QByteArray(30000, 'x'));
    league.close();

    QStringList kinds;
    QList<QPair<int, int>> widths;  // each column's width and the width of its widest text
    AskInFolder(folder.path(), QFileDialog::AcceptOpen, [&](QFileDialog* dialog) {
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(list != nullptr);
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
        QCoreApplication::processEvents();
        for (int row = 0; row < 2; ++row) {
            kinds << list->model()->index(row, 2, list->rootIndex()).data().toString();
        }
        for (int column = 0; column < 4; ++column) {
            widths.append({list->header()->sectionSize(column),
                           static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column)});
        }
        dialog->reject();
    });
    QVERIFY2(kinds.contains(QStringLiteral("フォルダ")), qPrintable(kinds.join(',')));
    for (int column = 0; column < 4; ++column) {
        QVERIFY2(widths[column].first >= widths[column].second,
                 qPrintable(QStringLiteral("column %1: %2 < %3")
                                .arg(column)
                                .arg(widths[column].first)
                                .arg(widths[column].second)));
    }
}

// Whether the user had Qt settings or not, choosing a file and cancelling the dialog leave them
// as they were, to the last key.
void FileDialogsTest::theUsersQtSettingsStayAsTheyWere() {
    QTemporaryDir folder;
    const auto useTheDialogs = [&folder] {
        const QString saved =
            AskInFolder(folder.path(), QFileDialog::AcceptSave, [](QFileDialog* dialog) {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name != nullptr);
                name->setText(QStringLiteral("新リーグ"));
                QMetaObject::invokeMethod(dialog, "accept");
            });
        QCOMPARE(saved, QDir(folder.path()).filePath(QStringLiteral("新リーグ.txt")));
        AskInFolder(folder.path(), QFileDialog::AcceptOpen,
                    [](QFileDialog* dialog) { dialog->reject(); });
    };

    const QtSettingsStoreState before = RememberQtSettingsStore();
    // Opening the settings makes their registry key on Windows: where there is none yet, as for
    // a new user, there is nothing to read.
    const QMap<QString, QVariant> values =
        before.settings ? UserQtSettingsNow() : QMap<QString, QVariant>();
    useTheDialogs();
    QVERIFY(RememberQtSettingsStore() == before);
    QCOMPARE(UserQtSettingsNow(), values);

    // With settings of the user's own, in the dialog's group and in another.
    {
        QSettings settings = UserQtSettings();
        settings.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///別"));
        settings.setValue(QStringLiteral("Other/key"), 1);
    }
    const QMap<QString, QVariant> written = UserQtSettingsNow();
    useTheDialogs();
    QCOMPARE(UserQtSettingsNow(), written);

    // The test's own keys go again, and the store with them where it had not been.
    {
        QSettings settings = UserQtSettings();
        settings.remove(QStringLiteral("FileDialog/lastVisited"));
        settings.remove(QStringLiteral("Other"));
    }
    RestoreQtSettingsStore(before);
    QVERIFY(RememberQtSettingsStore() == before);
}

KELVORO_QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
