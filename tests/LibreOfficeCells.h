#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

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
