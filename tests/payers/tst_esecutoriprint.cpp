/*
 * Drives the payer editor's print, preview and PDF buttons on a real window and checks what each
 * one produces. Before each test, init creates a test environment, a recorder for message boxes,
 * the window and a copy of its controls. It also replaces the file opener so that requests to open
 * a file are collected in m_opened. PrintDialog::Handler and Modal::Handler stand in for the print
 * dialog and the preview window, and printed PDFs are read back as words. cleanup removes the
 * opener, then deletes the window, the recorder and the environment, in reverse order of creation.
 */
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QtTest>

#include "FileSizeLimit.h"
#include "FormControls_Esecutori.h"
#include "PdfWords.h"
#include "TestSupport.h"
#include "help/OpenURL.h"
#include "payers/Esecutori.h"
#include "payers/SchedaEsecutore.h"
#include "platform/ComboEdit.h"
#include "platform/Dialogs.h"
#include "platform/ImageButton.h"
#include "platform/KeyEdit.h"
#include "platform/Modal.h"
#include "platform/PrintDialog.h"
#include "ui_Esecutori.h"

// The payer editor's print, preview and PDF buttons, driven on the real window.
class TestEsecutoriPrint : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void printAndPreviewShowTheControls();
    void previewPrintsOnlyPagesThatExist();
    void pdfWrittenThenOffered();
    void pdfThatCannotBeWritten();
    void pdfOnAFullDiskKeepsTheEarlierFile();

private:
    void click(ImageButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Joins the text of every word pdfWords finds with single spaces, so a test can search for a
    // phrase that spans several words.
    QString wordsOf(const QString& pdf)
    {
        QStringList out;
        for (const PdfWord& w : pdfWords(pdf))
            out << w.text;
        return out.join(' ');
    }

    TestEnvironment* m_env = nullptr;
    Dialogs::Recorder* m_dialogs = nullptr;
    TfrmEsecutori* m_w = nullptr;
    Ui::TfrmEsecutori m_controls{};
    // Points at m_controls, so test bodies reach the controls through ui as form code would.
    Ui::TfrmEsecutori* ui = nullptr;
    // Each entry is the argument list of one request to open a file.
    QList<QStringList> m_opened;
};

namespace {
const QString kQuestion =
    QString::fromUtf8("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                      "Si vuole aprire il file?");
}

void TestEsecutoriPrint::init()
{
    m_env = new TestEnvironment;
    m_dialogs = new Dialogs::Recorder;
    m_w = new TfrmEsecutori;
    m_controls = controlsOf(m_w);
    ui = &m_controls;
    m_opened.clear();
    // The first parameter of the opener is ignored; only the arguments are recorded.
    TMisc::setOpener([this](const QString&, const QStringList& args) { m_opened << args; });
}

void TestEsecutoriPrint::cleanup()
{
    // The opener is cleared before anything is deleted, so no later test reaches a lambda that
    // still holds this test object.
    TMisc::setOpener({});
    delete m_w;
    delete m_dialogs;
    delete m_env;
}

void TestEsecutoriPrint::printAndPreviewShowTheControls()
{
    // Typed, never saved.
    ui->txtEsecutore->setText("  BIANCHI ANNA ");
    ui->txtProvNasc->edit()->setText("TO");
    ui->txtComuneNasc->setText("TORINO");
    ui->txtCarta->setText("4111111111111111");
    ui->lblPosizione->setText("7");

    const QString pdf = m_env->file("stampa.pdf");
    {
        // A cancelled print dialog must write nothing; the check below the block confirms that no
        // file appeared.
        PrintDialog::Handler cancelled(PrintDialog::cancel());
        click(ui->cmdStampa);
        QCOMPARE(cancelled.calls(), 1);
    }
    QVERIFY(!QFile::exists(pdf));
    QString docName;
    {
        // The handler reads the document name the window set on the printer before redirecting the
        // output to the PDF.
        PrintDialog::Handler toPdf([&](QPrinter& printer) {
            docName = printer.docName();
            return PrintDialog::printToPdf(pdf)(printer);
        });
        click(ui->cmdStampa);
        QCOMPARE(toPdf.calls(), 1);
    }
    // The name the print dialog proposes for a file, and the title of the file printed.
    QCOMPARE(docName, QStringLiteral("Scheda informativa"));
    QCOMPARE(pdfInfoField(pdf, "Title"), QStringLiteral("Scheda informativa"));
    const QString printed = wordsOf(pdf);
    QVERIFY2(printed.contains("SCHEDA ANAGRAFICA ESECUTORE Cognome e nome: BIANCHI ANNA"),
             qPrintable(printed));
    QVERIFY(printed.contains("TORINO TO"));
    QVERIFY(printed.contains("N. 4111111111111111 - Scadenza:"));
    // The position label's value must not reach the printout; the surrounding spaces keep digits
    // inside other numbers from matching.
    QVERIFY(!printed.contains(" 7 "));
    // Only the text before the time is compared.
    QVERIFY(printed.contains("Stampa eseguita in data 15/06/2014 alle ore"));

    // The preview must be a QPrintPreviewDialog with the same document name as printing, and its
    // view must open at zoom 1.0.
    Modal::Handler preview([](QDialog* window) {
        QVERIFY(qobject_cast<QPrintPreviewDialog*>(window));
        QCOMPARE(static_cast<QPrintPreviewDialog*>(window)->printer()->docName(),
                 QStringLiteral("Scheda informativa"));
        auto* view = window->findChild<QPrintPreviewWidget*>();
        QVERIFY(view);
        QCOMPARE(view->zoomFactor(), 1.0);
    });
    click(ui->cmdAnteprima);
    QCOMPARE(preview.calls(), 1);

    // Printing and previewing show no message, open nothing, create no archive and leave the typed
    // text untrimmed.
    QVERIFY(m_dialogs->shown().isEmpty());
    QVERIFY(m_opened.isEmpty());
    QVERIFY(!QFile::exists(Esecutori::archivePath()));
    QCOMPARE(ui->txtEsecutore->text(), "  BIANCHI ANNA ");
}

// Printing from the preview: page 2 of the one-page card sends nothing and keeps the preview
// open; the whole card then prints and the preview closes.
void TestEsecutoriPrint::previewPrintsOnlyPagesThatExist()
{
    ui->txtEsecutore->setText("VERDI LUCA");
    const QString pdf = m_env->file("anteprima.pdf");
    // printTo(from) returns a handler that sends the output to pdf and, when from is above 0,
    // limits printing to that one page. For example, printTo(2) asks for page 2 only, while
    // printTo(0) keeps the whole document.
    const auto printTo = [&](int from) {
        return [&pdf, from](QPrinter& printer) {
            PrintDialog::printToPdf(pdf)(printer);
            if (from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(from, from);
            }
            return true;
        };
    };
    Modal::Handler preview([&](QDialog* window) {
        const QList<QAction*> actions = window->findChild<QToolBar*>()->actions();
        // The last action on the preview toolbar is taken to be its print button.
        QAction* print = actions.last();
        {
            PrintDialog::Handler second(printTo(2));
            print->trigger();
            // The card has one page, so asking for page 2 writes no file, keeps the preview open
            // and shows one message.
            QCOMPARE(second.pageCount(), 1);
        }
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QCOMPARE(m_dialogs->shown().size(), 1);
        QVERIFY(m_dialogs->last().text.endsWith(QString::fromUtf8("che ha una sola pagina.")));
        // This handler stays alive until the lambda returns, so the second trigger prints through
        // it and the preview is accepted.
        PrintDialog::Handler all(printTo(0));
        print->trigger();
        QCOMPARE(window->result(), int(QDialog::Accepted));
    });
    click(ui->cmdAnteprima);
    QCOMPARE(preview.calls(), 1);
    QVERIFY(wordsOf(pdf).contains("VERDI LUCA"));
}

void TestEsecutoriPrint::pdfWrittenThenOffered()
{
    const QString pdf = m_env->file("Esecutore.pdf");
    ui->txtEsecutore->setText("PRIMO");
    // Answering No declines to open the file, but the file must still have been written.
    m_dialogs->setNextAnswer(Dialogs::No);
    click(ui->cmdPDF);
    QCOMPARE(m_dialogs->shown().size(), 1);
    QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Confirmation);
    QCOMPARE(m_dialogs->last().text, kQuestion);
    QCOMPARE(m_dialogs->last().buttons, Dialogs::Yes | Dialogs::No);
    QVERIFY(m_opened.isEmpty());
    QVERIFY(wordsOf(pdf).contains("PRIMO"));

    // The second export replaces the first, then the file goes to the opener.
    ui->txtEsecutore->setText("SECONDO");
    m_dialogs->setNextAnswer(Dialogs::Yes);
    click(ui->cmdPDF);
    const QString second = wordsOf(pdf);
    QVERIFY(second.contains("SECONDO") && !second.contains("PRIMO"));
    QCOMPARE(m_opened, QList<QStringList>{{pdf}});
    // The pattern also matches any name that only starts with the PDF's name, so a leftover
    // sibling file would make the comparison fail.
    QCOMPARE(QDir(m_env->folder()).entryList({"*.pdf*"}, QDir::Files),
             QStringList{"Esecutore.pdf"});

    // Document information: title, author, subject and creator, also in the metadata.
    const auto pdfinfo = [&](const QStringList& options) {
        QProcess p;
        p.start("pdfinfo", options + QStringList{pdf});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString info = pdfinfo({});
    QVERIFY(info.contains(QRegularExpression("Title: +Scheda informativa\n")));
    QVERIFY(info.contains(QRegularExpression("Creator: +Studio Esempio\n")));
    QVERIFY(info.contains(QRegularExpression("Author: +Studio Esempio\n")));
    QVERIFY(info.contains(QRegularExpression("Subject: +Scheda informativa\n")));
    // With -meta, pdfinfo prints the XMP metadata, which must repeat the creator and the
    // description.
    const QString meta = pdfinfo({"-meta"});
    QVERIFY(meta.contains("<dc:creator><rdf:Seq><rdf:li>Studio Esempio</rdf:li>"));
    QVERIFY(meta.contains(
        "<rdf:li xml:lang='x-default'>Scheda informativa</rdf:li></rdf:Alt></dc:description>"));
}

void TestEsecutoriPrint::pdfThatCannotBeWritten()
{
    // A folder where the file should go stands for a file that cannot be replaced.
    QVERIFY(QDir(m_env->folder()).mkdir("Esecutore.pdf"));
    ui->txtEsecutore->setText("ROSSI");
    click(ui->cmdPDF);
    QCOMPARE(m_dialogs->shown().size(), 1);
    QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Error);
    QVERIFY(m_dialogs->last().text.startsWith(
        QString::fromUtf8("Attenzione: non è stato possibile creare il file PDF della scheda.")));
    QVERIFY(m_opened.isEmpty());
    // The failed export leaves the directory in place and does not replace it.
    QVERIFY(QFileInfo(m_env->file("Esecutore.pdf")).isDir());
}

// A disk that fills up near the end: the success text never shows, the earlier PDF stays whole.
void TestEsecutoriPrint::pdfOnAFullDiskKeepsTheEarlierFile()
{
    const QString pdf = m_env->file("Esecutore.pdf");
    ui->txtEsecutore->setText("PRIMO");
    m_dialogs->setNextAnswer(Dialogs::No);
    click(ui->cmdPDF);
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray earlier = f.readAll();
    f.close();
    // The limit set below is 100 bytes short of this size, so the new file fails only near its
    // end.
    QVERIFY(earlier.size() > 4096);

    // The same card again: the new file would be as long as the earlier one.
    m_dialogs->clear();
    {
        // Full just before the last bytes, which reach the file only as it is put in place.
        FileSizeLimit full(rlim_t(earlier.size() - 100));
        // The limit must actually be in force; it is lifted when the block ends, before the file
        // is read again.
        QVERIFY(full.active());
        click(ui->cmdPDF);
    }
    QCOMPARE(m_dialogs->shown().size(), 1);
    QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Error);
    QVERIFY(m_dialogs->last().text.startsWith(
        QString::fromUtf8("Attenzione: non è stato possibile creare il file PDF della scheda.")));
    QVERIFY(m_opened.isEmpty());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The earlier file must still be byte-for-byte what the first export wrote.
    QCOMPARE(f.readAll(), earlier);
    // Hidden files are listed too, so any leftover file from the failed export would make the
    // comparison fail.
    QCOMPARE(QDir(m_env->folder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Esecutore.pdf"});
}

// Generates the main function that runs every private slot as a test, with init and cleanup around
// each one.
QTEST_MAIN(TestEsecutoriPrint)
#include "tst_esecutoriprint.moc"
