#pragma once

#include "common/Spreadsheet.h"
#include "platform/ImageButton.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <span>

// The cells of a spreadsheet file as LibreOffice reads them: converted headless to CSV (UTF-8,
// comma, double quotes) with a profile of its own, so it neither touches nor waits for the
// user's. Each cell is what LibreOffice shows: a formula would show its result, a number its
// own rendering. Empty with `error` set when the conversion fails.
inline QList<QStringList> libreOfficeCells(const QString& file, QString* error)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        *error = QStringLiteral("soffice not found: install libreoffice-calc-nogui");
        return {};
    }
    QTemporaryDir work;
    const QString profile =
        QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice,
            {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
             QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
             QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
             QStringLiteral("--outdir"), work.path(), file});
    // A first start builds the profile: minutes on a busy machine.
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        *error = QStringLiteral("soffice did not finish");
        return {};
    }
    QFile csv(
        QDir(work.path()).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".csv")));
    if (!csv.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no CSV from soffice: ") + QString::fromLocal8Bit(p.readAll());
        return {};
    }
    const QString text = QString::fromUtf8(csv.readAll());

    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
        } else if (c == u'\n') {
            row << cell;
            cell.clear();
            rows << row;
            row.clear();
        } else if (c != u'\r') {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !row.isEmpty())
        rows << (row << cell);
    return rows;
}

// A cell of an export: a grid row and a grid column (typed) or a file row and column (expected).
// Opens the editor of a grid cell as the user does (F2 on the current cell): null when the
// cell takes no typing.
inline QLineEdit* openCellEditor(QTableView* grid, int row, int column)
{
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    grid->setCurrentIndex(index);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    return editor;
}

struct ExportCell {
    int row;
    int column;
    QString text;
};

// Inside a shown export window: types `typed` into the grid's editable cells as the user does,
// notes what the file must then hold (the titles, then every grid row from column 1 on,
// trimmed) and presses Esporta. The caller's dialog answers decide what follows.
inline QList<QStringList> typeAndExport(QWidget& window,
                                        std::span<const Spreadsheet::Column> fileColumns,
                                        const QList<ExportCell>& typed)
{
    auto* grid = window.findChild<QTableView*>(QStringLiteral("grdRecords"));
    auto* button = window.findChild<ImageButton*>(QStringLiteral("cmdEsporta"));
    if (!grid || !button) {
        QTest::qFail("no grdRecords or cmdEsporta", __FILE__, __LINE__);
        return {};
    }
    const auto shown = [grid](int row, int column) {
        return grid->model()->index(row, column).data().toString();
    };
    for (const ExportCell& cell : typed) {
        QLineEdit* editor = openCellEditor(grid, cell.row, cell.column);
        if (!editor) {
            QTest::qFail("no editor opened on an editable cell", __FILE__, __LINE__);
            return {};
        }
        editor->selectAll();
        QTest::keyClicks(editor, cell.text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid takes the text when the event loop next runs.
        if (!QTest::qWaitFor([&] { return shown(cell.row, cell.column) == cell.text; })) {
            QTest::qFail(qPrintable(QStringLiteral("typed text not taken: ") + cell.text), __FILE__,
                         __LINE__);
            return {};
        }
    }
    QList<QStringList> expected;
    QStringList titles;
    for (const Spreadsheet::Column& column : fileColumns)
        titles << QString::fromUtf8(column.title);
    expected << titles;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        QStringList cells;
        for (int c = 1; c < grid->model()->columnCount(); ++c)
            cells << shown(row, c).trimmed();
        expected << cells;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return expected;
}

// LibreOffice reads every cell of `file` as `expected` holds it, and the cells `spelledOut`
// (file rows, the titles being row 0) as written there: the checks that do not lean on what
// the grid showed.
inline void compareWithLibreOffice(const QString& file, const QList<QStringList>& expected,
                                   const QList<ExportCell>& spelledOut)
{
    QString error;
    const QList<QStringList> cells = libreOfficeCells(file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(cells.size(), expected.size());
    for (int row = 0; row < cells.size(); ++row)
        QCOMPARE(cells.at(row), expected.at(row));
    for (const ExportCell& cell : spelledOut)
        QCOMPARE(cells.at(cell.row).at(cell.column), cell.text);
}
