/*
 * Writes every guide topic to a PDF with WriteGuidePdf, then reads the file back with the external
 * pdfinfo and pdftotext tools, which the run helper calls. The page size must be A4 and the first
 * page must hold only the cover title. Every later page must end with its own number, and each
 * topic's title and paragraphs must appear in the extracted text, whole and in topic order. A
 * second test checks that writing into a folder that does not exist reports failure. The whole
 * case is skipped when pdftotext cannot be found.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "help/GuidePdf.h"
#include "help/GuideTopics.h"

// The PDF guide, read back with poppler's tools.
class TestGuidePdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTopicReadsBackWhole();
    void unwritablePathFails();

private:
    QString run(const QString& program, const QStringList& arguments);
};

// Runs a tool, waits for it to finish and returns its standard output decoded as UTF-8. A failed
// start, a timeout after 30 seconds or a nonzero exit code all give an empty string, so the checks
// that follow fail instead of reading stale output.
QString TestGuidePdf::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestGuidePdf::initTestCase()
{
    // Only pdftotext is looked up here; if pdfinfo were absent, run would return an empty string
    // and the A4 check would fail rather than skip.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
}

namespace {

QString collapsed(QString text)
{
    // Folds every run of whitespace, including line breaks and form feeds, into one space and
    // trims the ends. This lets a paragraph that the PDF layout wrapped over several lines compare
    // equal to its source text.
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

} // namespace

void TestGuidePdf::everyTopicReadsBackWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Guida.pdf"));
    const QList<GuideTopic> topics = GuideTopics::all();
    QVERIFY(WriteGuidePdf(path, topics));

    const QString info = run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));

    // One text per page; pages are split by form feeds.
    const QStringList pages =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})
            .split(u'\f', Qt::SkipEmptyParts);
    // There must be more pages than topics: the cover, plus at least one page for each topic,
    // because each topic opens a page of its own.
    QVERIFY(pages.size() > topics.size());
    QCOMPARE(collapsed(pages.first()), QStringLiteral("Quorvida Guida all'utilizzo del software"));

    // Each topic opens a page with its title; every page after the first ends with its number.
    QString body;
    // Starts at 1 to skip the cover. Page index i is printed as page number i + 1, so the second
    // page in the list must end with 2.
    for (int i = 1; i < pages.size(); ++i) {
        QStringList lines = pages.at(i).trimmed().split(u'\n');
        QCOMPARE(lines.last().trimmed(), QString::number(i + 1));
        // The page number is dropped before joining, so it cannot land inside a paragraph that
        // runs across two pages.
        lines.removeLast();
        body += lines.join(u' ') + u' ';
    }
    body = collapsed(body);
    // One search position is carried across all topics, so every text must be found after the one
    // before it; this enforces order over the whole document, not just within a topic.
    qsizetype from = 0;
    for (const GuideTopic& topic : topics) {
        const bool opensPage =
            std::any_of(pages.begin() + 1, pages.end(), [&](const QString& page) {
                return collapsed(page).startsWith(collapsed(topic.title));
            });
        QVERIFY2(opensPage, qPrintable(topic.title));
        // Title and paragraphs whole, in order, accents and apostrophes as written.
        for (const QString& text : QStringList{topic.title} + topic.paragraphs) {
            // Searches for the collapsed form of the text, since the body was collapsed in the
            // same way.
            const qsizetype at = body.indexOf(collapsed(text), from);
            QVERIFY2(at >= 0, qPrintable(text.left(60)));
            // Moves just past the start of the match, so the next text must begin later than this
            // one.
            from = at + 1;
        }
    }
}

void TestGuidePdf::unwritablePathFails()
{
    QTemporaryDir dir;
    QVERIFY(!WriteGuidePdf(dir.filePath(QStringLiteral("missing/Guida.pdf")), GuideTopics::all()));
}

QTEST_MAIN(TestGuidePdf)
#include "tst_guidepdf.moc"
