/*
 * Checks TMisc::Open, which hands a target to an external opener program. The data-driven test
 * replaces the opener through TMisc::setOpener within a ScopedHook and records what it receives.
 * It shows that one pair of surrounding double quotes is removed, while inner quotes, a lone quote
 * or a quote at only one end are passed unchanged. The real-run test puts a script named xdg-open
 * first on PATH and opens a path full of shell syntax. It then reads back the argument count and
 * arguments that the script recorded.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ScopedHook.h"
#include "help/OpenURL.h"

// The opener hands its target over as one argument and never through a shell.
class TestOpener : public QObject
{
    Q_OBJECT

private slots:
    void surroundingQuotes_data();
    void surroundingQuotes();
    void realRunPassesTheTargetWhole();
};

void TestOpener::surroundingQuotes_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("argument");

    // An unquoted target passes as is, even with characters such as ? and & that a shell would
    // treat specially.
    QTest::newRow("web address as is") << "https://www.example.com/q?a=1&b=2"
                                       << "https://www.example.com/q?a=1&b=2";
    QTest::newRow("quoted path") << "\"/opt/Quor vida/Guida.pdf\""
                                 << "/opt/Quor vida/Guida.pdf";
    QTest::newRow("quoted mail link") << "\"mailto:a@b.it?subject=Un oggetto&body=Testo con spazi\""
                                      << "mailto:a@b.it?subject=Un oggetto&body=Testo con spazi";
    // Only the outermost pair is removed; quotes inside the target stay.
    QTest::newRow("inner quotes kept") << "\"/tmp/a\"b\".pdf\""
                                       << "/tmp/a\"b\".pdf";
    // A quote at one end only is not a pair, so the target is passed unchanged; the same holds for
    // a closing quote alone and for a single quote.
    QTest::newRow("opening quote only") << "\"/tmp/a.pdf"
                                        << "\"/tmp/a.pdf";
    QTest::newRow("closing quote only") << "/tmp/a.pdf\""
                                        << "/tmp/a.pdf\"";
    QTest::newRow("lone quote") << "\""
                                << "\"";
    // Two quotes with nothing between them give an empty argument, still as exactly one list
    // element.
    QTest::newRow("empty quotes") << "\"\""
                                  << "";
}

void TestOpener::surroundingQuotes()
{
    QFETCH(QString, target);
    QFETCH(QString, argument);

    QList<QStringList> calls;
    // The hook records each argument list the opener receives instead of starting a program.
    const ScopedHook<TMisc::Opener> opener(
        TMisc::setOpener,
        [&](const QString&, const QStringList& arguments) { calls.append(arguments); });
    TMisc::Open(target);
    // One call for each Open, with a list of exactly one argument.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first(), QStringList{argument});
}

void TestOpener::realRunPassesTheTargetWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString record = dir.filePath(QStringLiteral("argv.txt"));

    // A stand-in opener first on PATH: it writes how many arguments it got and each one.
    QFile script(bin + QStringLiteral("/xdg-open"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes to argv.tmp and then renames it to argv.txt. The test waits for argv.txt
    // to exist, so it never reads a half-written record.
    script.write("#!/bin/sh\n"
                 "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } "
                 "> \"$(dirname \"$0\")/../argv.tmp\"\n"
                 "mv \"$(dirname \"$0\")/../argv.tmp\" \"$(dirname \"$0\")/../argv.txt\"\n");
    script.close();
    // The script must be executable to be found and run through PATH.
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));

    const QByteArray savedPath = qgetenv("PATH");
    // PATH becomes the script's folder followed by the saved value, and the saved value is also
    // handed to the hook.
    const ScopedHook<QByteArray> searchPath([](const QByteArray& value) { qputenv("PATH", value); },
                                            bin.toLocal8Bit() + ':' + savedPath, savedPath);

    // A path that a shell would turn into commands; quoted as the callers quote paths.
    const QString marker = dir.filePath(QStringLiteral("ran"));
    // The path mixes both forms of command substitution, a semicolon, a backslash, embedded quotes
    // and a non-ASCII letter. Any of these would change the argument or create the marker file if
    // the target went through a shell.
    const QString path = dir.path() + QStringLiteral("/a \"b\" $(touch ") + marker +
                         QStringLiteral(")`touch ") + marker + QStringLiteral("`; touch ") +
                         marker + QStringLiteral(" \\ è.pdf");
    TMisc::Open(u'"' + path + u'"');

    // The opener may start the script without waiting for it, so the test polls for the record for
    // up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);

    QFile out(record);
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QString written = QString::fromLocal8Bit(out.readAll());
    // The expected record is the count 1 and then the path in brackets. This proves the path
    // arrived as one argument, unsplit and unaltered.
    QCOMPARE(written, QStringLiteral("1\n[") + path + QStringLiteral("]\n"));
    QVERIFY2(!QFile::exists(marker), "no part of the path may run as a command");
}

QTEST_GUILESS_MAIN(TestOpener)
#include "tst_opener.moc"
