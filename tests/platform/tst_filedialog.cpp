/*
 * Opens the program's file dialog on a temporary folder holding one file of known size and
 * modification time, reads the size and date the dialog lists for it, then cancels. A zero-delay
 * timer runs once the dialog is up, finds it as the active modal widget, fills size and date, and
 * rejects it.
 */
#include <QtTest>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTreeView>

#include "TestSupport.h"
#include "platform/FileDialog.h"

// The real file dialog, whatever locale the system has (CTest runs this test under C and US
// English).
class TestFileDialog : public QObject
{
    Q_OBJECT
private slots:
    void sizesAndDatesInItalian();

private:
    TestEnvironment m_env;
};

void TestFileDialog::sizesAndDatesInItalian()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("allegato.pdf"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 68495 bytes is 66.89 KiB (68495 / 1024 = 66.889), which is expected with a comma as the
        // decimal separator.
        QCOMPARE(file.write(QByteArray(68495, 'x')), 68495);
        QVERIFY(file.setFileTime(QDateTime(QDate(2022, 9, 20), QTime(15, 27)),
                                 QFileDevice::FileModificationTime));
    }

    QString size;
    QString date;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // With no modal file dialog the timer does nothing, so size and date stay empty and the
        // checks below fail.
        if (!dialog)
            return;
        const QAbstractItemModel* shown =
            dialog->findChild<QTreeView*>(QStringLiteral("treeView"))->model();
        const auto* proxy = qobject_cast<const QAbstractProxyModel*>(shown);
        const auto* files = dialog->findChild<QFileSystemModel*>();
        // The file's details are read in the background.
        const bool read = QTest::qWaitFor([&] { return files->size(files->index(path)) == 68495; });
        const QModelIndex source = files->index(path);
        // The view may show the file system model through a proxy, so the index is mapped before
        // columns 1 (size) and 3 (date) are read.
        const QModelIndex row = proxy ? proxy->mapFromSource(source) : source;
        if (read) {
            size = row.siblingAtColumn(1).data().toString();
            date = row.siblingAtColumn(3).data().toString();
        }
        // Rejecting ends openFile with the Cancelled outcome checked below.
        dialog->reject();
    });
    const FileDialog::Choice choice =
        FileDialog::openFile({QStringLiteral("Selezionare il file da allegare:"),
                              QStringLiteral("Tutti i file (*.*)"), dir.path()});

    QCOMPARE(choice.outcome, FileDialog::Choice::Cancelled);
    QCOMPARE(size, QStringLiteral("66,89 KiB"));
    QCOMPARE(date, QStringLiteral("20/09/22 15:27"));
}

QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
