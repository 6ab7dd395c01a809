#include <QtTest>

#include "PdfWords.h"
#include "TestSupport.h"
#include "app/Windows.h"
#include "payers/Esecutori.h"
#include "payers/PayerLists.h"
#include "payers/Ricontatta.h"
#include "payers/SchedaEsecutore.h"
#include "platform/Dialogs.h"
#include "platform/ImageButton.h"
#include "platform/Modal.h"
#include "platform/PrintDialog.h"
#include "platform/RecordArchive.h"
#include "ui_Esecutori.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

using S = TSchedaEsecutore;

namespace {

struct Card {
    QString name;
    QString flag;
    QString notes;
};

void writeArchive(const QList<Card>& cards)
{
    QVERIFY(Esecutori::withArchive([&](RecordArchive& a) {
        for (const Card& c : cards) {
            S card;
            card.setText(S::Esecutore, c.name);
            card.setText(S::Ricontatta, c.flag);
            card.setText(S::Note, c.notes);
            if (!Esecutori::writeCard(a, a.count() + 1, card))
                return false;
        }
        return true;
    }));
}

QListWidget* list(QDialog* w)
{
    return w->findChild<QListWidget*>("lstRecords");
}

QStringList names(QDialog* w)
{
    QStringList out;
    for (int i = 0; i < list(w)->count(); ++i)
        out << list(w)->item(i)->text().left(23).trimmed();
    return out;
}

} // namespace

class TestRicontatta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_dialogs = std::make_unique<Dialogs::Recorder>();
    }
    void cleanup()
    {
        m_dialogs.reset();
        m_env.reset();
    }
    void line_data();
    void line();
    void listsFlaggedPayersByName();
    void emptyArchive();
    void doubleClickLoadsTheLastEqualCard();

private:
    // Opens the list with the payer editor's button and acts on it while it is shown.
    void open(const std::function<void(QDialog*)>& act)
    {
        Modal::Handler handler([&](QDialog* w) {
            QVERIFY(qobject_cast<TfrmRicontatta*>(w));
            QCOMPARE(w->parentWidget(), frmEsecutori);
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
            act(w);
        });
        QTest::mouseClick(frmEsecutori->ui->cmdRicontatta, Qt::LeftButton);
        QCOMPARE(handler.calls(), 1);
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Dialogs::Recorder> m_dialogs;
};

void TestRicontatta::line_data()
{
    QTest::addColumn<QStringList>("fields"); // name, code, town, province, phone, tariff, notes
    QTest::addColumn<QString>("expected");
    QTest::newRow("full") << QStringList{" ROSSI MARIO ",  "RSSMRA80A01H501U",
                                         "ROMA",           "RM",
                                         "06 1234567",     "8001",
                                         " da richiamare "}
                          << QStringLiteral("ROSSI MARIO              C.F. RSSMRA80A01H501U  ROMA "
                                            "RM               Tel. 06 1234567            TAR. "
                                            "8001  da richiamare");
    QTest::newRow("empty: no town leaves a leading blank")
        << QStringList{"", "", "", "MI", "", "", ""}
        << QString(23, u' ') + "  C.F. " + QString(16, u' ') + "   MI" + QString(17, u' ') +
               "  Tel. " + QString(20, u' ') + "  TAR. " + QString(4, u' ') + "  ";
    QTest::newRow("long phone cut to 20")
        << QStringList{"A", "B", "C", "D", "0123456789012345678901234", "E", ""}
        << "A" + QString(22, u' ') + "  C.F. B" + QString(15, u' ') + "  C D" + QString(17, u' ') +
               "  Tel. 01234567890123456789  TAR. E     ";
}

void TestRicontatta::line()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, expected);
    S card;
    const int order[] = {S::Esecutore, S::CodFisc,    S::ComuneRes, S::ProvRes,
                         S::Recapito,  S::CodTariffa, S::Note};
    for (int i = 0; i < 7; ++i)
        card.setText(order[i], fields[i]);
    QCOMPARE(RigaEsecutore(card), expected);
    // The notes begin after the 108 characters of the fixed part.
    QCOMPARE(RigaEsecutore(card).size(), 108 + fields[6].trimmed().size());
}

void TestRicontatta::listsFlaggedPayersByName()
{
    writeArchive({{"VERDI", "Sì"},
                  {"NERI", "No"},
                  {"BLANK", ""},
                  {"LOWER", "sì"},
                  {"bianchi", "Sì"},
                  {"ROSSI", "Sì"}});
    open([](QDialog* w) {
        QCOMPARE(w->windowTitle(), " Riepilogo Esecutori da ricontattare");
        // Sorted by the text, A to Z without regard to case.
        QCOMPARE(names(w), (QStringList{"bianchi", "ROSSI", "VERDI"}));
        QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget*>("txtTrova"));
    });
}

void TestRicontatta::emptyArchive()
{
    QFile::remove(Esecutori::archivePath());
    const QString pdf = m_env->file("empty.pdf");
    PrintDialog::Handler dialog(PrintDialog::printToPdf(pdf));
    open([](QDialog* w) {
        QCOMPARE(list(w)->count(), 0);
        QTest::mouseClick(w->findChild<QPushButton*>("btnTrova"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton*>("btnStampa"), Qt::LeftButton);
        QVERIFY(w->isVisible());
    });
    QVERIFY(QFile::exists(Esecutori::archivePath()));
    QCOMPARE(m_dialogs->texts(),
             QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
    QCOMPARE(pdfInfoField(pdf, "Title"), "Riepilogo Esecutori da ricontattare");
    // The title and the footer, nothing between them.
    QStringList words;
    for (const PdfWord& w : pdfWords(pdf))
        words << w.text;
    QCOMPARE(words.mid(0, 4), (QStringList{"Riepilogo", "Esecutori", "da", "ricontattare"}));
    QCOMPARE(words.mid(4, 4), (QStringList{"Stampa", "eseguita", "in", "data"}));
}

void TestRicontatta::doubleClickLoadsTheLastEqualCard()
{
    // Cards 1 and 3 give the same line; only card 1 is flagged.
    writeArchive({{"ROSSI", "Sì", "uno"}, {"VERDI", "Sì"}, {"ROSSI", "No", "uno"}});
    frmEsecutori->ui->chkRicontatta->setChecked(true);
    open([](QDialog* w) {
        QCOMPARE(names(w), (QStringList{"ROSSI", "VERDI"}));
        QListWidget* l = list(w);
        const QPoint at = l->visualItemRect(l->item(0)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(frmEsecutori->ui->txtEsecutore->text(), "ROSSI");
    QCOMPARE(frmEsecutori->ui->lblPosizione->text(), "3");
    QVERIFY(!frmEsecutori->ui->chkRicontatta->isChecked());
}

QTEST_MAIN(TestRicontatta)
#include "tst_ricontatta.moc"
