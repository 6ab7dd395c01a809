/*
 * Drives the payments summary through its windows. The start window's tile opens the request form;
 * the form checks the year and interval and opens the summary as a modal dialog, which lists,
 * totals, prints and searches. init builds a fresh TestEnvironment and dialog recorder, opens the
 * request form maximized and copies its controls into m_controls, which every test reaches through
 * ui. visualizza clicks the form's button and runs a callback on the summary while it is shown, so
 * its call count says whether the request was accepted. writeCards provides the four-card 2014
 * archive most tests read.
 */
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QtTest>

#include "LargeList.h"
#include "PdfWords.h"
#include "TestSupport.h"
#include "app/Avvio.h"
#include "app/Windows.h"
#include "help/Guida.h"
#include "payers/TrovaEsecutori.h"
#include "platform/ComboEdit.h"
#include "platform/Dialogs.h"
#include "platform/ImageButton.h"
#include "platform/KeyEdit.h"
#include "platform/Modal.h"
#include "platform/PrintDialog.h"
#include "slips/MenuRiepCosti.h"
#include "slips/RiepCosti.h"
#include "slips/SchedaBollettino.h"
#include "slips/SlipLists.h"

#include "FormControls_Guida.h"
#include "FormControls_MenuRiepCosti.h"
#include "FormControls_RiepCosti.h"
#include "ui_Guida.h"
#include "ui_MenuRiepCosti.h"
#include "ui_RiepCosti.h"

#include <stdexcept>

using F = TSchedaBollettino;

// The payments summary, from the start window's tile to the printed summary.
class TestRiepCosti : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }
    void init();
    void cleanup();
    void openedFromTheStartWindowFresh();
    void typing();
    void typingOverTheShownYear();
    void returnAtTheEndOfTheChainRunsTheRequest();
    void refusedRequests_data();
    void refusedRequests();
    void summaryOfTheInterval();
    void summaryShowsTheRequestItIsGiven();
    void damagedAmountShowsZeroTotal();
    void failureOnTheWayToTheSummary_data();
    void failureOnTheWayToTheSummary();
    void printing();
    void guideAndPayerSearch();
    void thousandsOfLines();

private:
    void writeCards();
    // Fills the interval boxes as the user leaves them.
    void setInterval(const QString& d1, const QString& m1, const QString& d2, const QString& m2);
    // Clicks Visualizza; `act` runs on the summary if it opens. Returns how many opened.
    int visualizza(const std::function<void(TfrmRiepCosti*)>& act = {});

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Dialogs::Recorder> m_dialogs;
    Ui::TfrmMenuRiepCosti m_controls{};
    // Points at m_controls, refreshed in each init.
    Ui::TfrmMenuRiepCosti* ui = nullptr;
};

void TestRiepCosti::init()
{
    // After a failed init no cleanup runs: that run's hooks go before new ones are installed.
    m_dialogs.reset();
    m_env.reset();
    m_env = std::make_unique<TestEnvironment>(); // today is 15/06/2014
    m_dialogs = std::make_unique<Dialogs::Recorder>();
    // A copy of the request form's control pointers, so ui stays valid for the whole test.
    m_controls = controlsOf(frmMenuRiepCosti);
    ui = &m_controls;
    // Opens the form through the start window's tile, as a user would, then checks it is visible
    // and active.
    frmAvvio->showMaximized();
    QTest::mouseClick(frmAvvio->findChild<ImageButton*>("imgRiepilogo"), Qt::LeftButton);
    QVERIFY(frmMenuRiepCosti->isVisible());
    QApplication::setActiveWindow(frmMenuRiepCosti);
    QVERIFY(QTest::qWaitForWindowActive(frmMenuRiepCosti));
}

void TestRiepCosti::cleanup()
{
    // Closing the form brings the start window back (see openedFromTheStartWindowFresh), so that
    // window is hidden too.
    frmMenuRiepCosti->close();
    frmAvvio->hide();
    m_dialogs.reset();
    m_env.reset();
}

void TestRiepCosti::writeCards()
{
    // Four cards totalling 150 + 0,50 + 20 + 1 = 171,50; the rossi filter keeps three of them for
    // 151,50. DE ROSSI ANNA is the only unpaid card.
    struct {
        const char *due, *amount, *payer, *cf, *paid;
    } cards[] = {
        {"31/01/2014", "150,00", "ROSSI MARIO", "RSSMRA80A01H501U", "Sì"},
        {"01/12/2014", "0,50", "DE ROSSI ANNA", "DRSNNA75B41F205X", "No"},
        {"15/03/2014", "20,00", "BIANCHI LUCA", "BNCLCU70C10L219K", "Sì"},
        {"16/03/2014", "1,00", "ROSSI MARIO", "RSSMRA80A01H501U", "Sì"},
    };
    QFile f(m_env->file("2014.bol"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (const auto& c : cards) {
        TSchedaBollettino s;
        s.setText(F::DataScade, c.due);
        s.setText(F::Intero, c.amount);
        s.setText(F::Esecutore, c.payer);
        s.setText(F::CodFisc, c.cf);
        s.setText(F::Saldato, QString::fromUtf8(c.paid));
        f.write(s.bytes());
    }
}

void TestRiepCosti::setInterval(const QString& d1, const QString& m1, const QString& d2,
                                const QString& m2)
{
    const std::pair<ComboEdit*, QString> boxes[] = {{ui->txtGiornoInizio, d1},
                                                    {ui->txtMeseInizio, m1},
                                                    {ui->txtGiornoFine, d2},
                                                    {ui->txtMeseFine, m2}};
    for (const auto& [box, text] : boxes) {
        // Focusing each box before filling it means moving to the next box makes the previous one
        // lose focus and apply its rule; the final focus on the payer box does the same for the
        // last month box.
        box->setFocus();
        box->edit()->setText(text);
    }
    ui->txtEsecutore->setFocus();
}

int TestRiepCosti::visualizza(const std::function<void(TfrmRiepCosti*)>& act)
{
    // Runs once the summary is shown modally. It must be owned by the request form while the wait
    // label is still up, and it is closed so the click returns.
    Modal::Handler handler([&](QDialog* w) {
        auto* summary = qobject_cast<TfrmRiepCosti*>(w);
        QVERIFY(summary);
        QCOMPARE(w->parentWidget(), frmMenuRiepCosti);
        QVERIFY(ui->lblAttendere->isVisibleTo(frmMenuRiepCosti));
        if (act)
            act(summary);
        w->close();
    });
    QTest::mouseClick(ui->btnVisualizza, Qt::LeftButton);
    // 0 when the form refused the request and opened nothing.
    return handler.calls();
}

void TestRiepCosti::openedFromTheStartWindowFresh()
{
    // Opening the form hid the start window.
    QVERIFY(!frmAvvio->isVisible());
    QVERIFY(frmMenuRiepCosti->windowState() & Qt::WindowMaximized);
    QCOMPARE(frmMenuRiepCosti->windowTitle(), " Quorvida - Riepilogo versamenti");
    ui->txtAnno->setText("2013");
    ui->txtEsecutore->setText("X");
    ui->txtCodFisc->setText("Y");
    setInterval("01", "Marzo", "02", "Aprile");

    // Closing the form brings the start window back.
    QVERIFY(frmMenuRiepCosti->close());
    QVERIFY(frmAvvio->isVisible());
    QTest::mouseClick(frmAvvio->findChild<ImageButton*>("imgRiepilogo"), Qt::LeftButton);

    // Reopening resets everything typed: the year returns to the current 2014 in the box and both
    // date labels, the text boxes are empty, no month is chosen and focus is in the payer box.
    QCOMPARE(ui->txtAnno->text(), "2014");
    QCOMPARE(ui->lblAnnoInizio->text(), "2014");
    QCOMPARE(ui->lblAnnoFine->text(), "2014");
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(ui->txtEsecutore), static_cast<QLineEdit*>(ui->txtCodFisc),
          static_cast<QLineEdit*>(ui->txtGiornoInizio->edit()),
          static_cast<QLineEdit*>(ui->txtMeseFine->edit())})
        QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    QCOMPARE(ui->txtMeseInizio->currentIndex(), -1);
    QCOMPARE(frmMenuRiepCosti->focusWidget(), ui->txtEsecutore);
    QVERIFY(!ui->lblAttendere->isVisibleTo(frmMenuRiepCosti));
}

void TestRiepCosti::typing()
{
    // Digits only in the year, and the year follows into both date groups.
    ui->txtAnno->setFocus();
    ui->txtAnno->selectAll();
    // Letters, dots and slashes are dropped, so 2a0.1/3 becomes 2013.
    QTest::keyClicks(ui->txtAnno, "2a0.1/3");
    QCOMPARE(ui->txtAnno->text(), "2013");
    QCOMPARE(ui->lblAnnoFine->text(), "2013");
    // Return walks the fields to the button.
    QTest::keyClick(ui->txtAnno, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), ui->txtEsecutore);
    QTest::keyClicks(ui->txtEsecutore, "de rossi ");
    // An è sent as a key event with that text stays lower case, while the ASCII letters are
    // raised.
    QTest::sendKeyEvent(QTest::Click, ui->txtEsecutore, Qt::Key(0xC8), QStringLiteral("è"),
                        Qt::NoModifier);
    QTest::keyClick(ui->txtEsecutore, ' ');
    QCOMPARE(ui->txtEsecutore->text(), "DE ROSSI è ");
    QTest::keyClick(ui->txtEsecutore, Qt::Key_Return);
    // The leading blank is dropped and the letters are raised.
    QTest::keyClicks(ui->txtCodFisc, " rss");
    QCOMPARE(ui->txtCodFisc->text(), "RSS");
    QTest::keyClick(ui->txtCodFisc, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), ui->txtGiornoInizio);
    // Only the digit stays, giving 3.
    QTest::keyClicks(ui->txtGiornoInizio->edit(), "x3");
    QCOMPARE(ui->txtGiornoInizio->currentText(), "3");
    QTest::keyClick(ui->txtGiornoInizio->edit(), Qt::Key_Return);
    // A day not written with two digits is removed on leaving; a month must be a whole name.
    QCOMPARE(ui->txtGiornoInizio->currentText(), "");
    QCOMPARE(QApplication::focusWidget(), ui->txtMeseInizio);
    QTest::keyClicks(ui->txtMeseInizio->edit(), "gen");
    QTest::keyClick(ui->txtMeseInizio->edit(), Qt::Key_Return);
    QCOMPARE(ui->txtMeseInizio->currentText(), "");
    QCOMPARE(QApplication::focusWidget(), ui->txtGiornoFine);
    QTest::keyClicks(ui->txtGiornoFine->edit(), "31");
    QTest::keyClick(ui->txtGiornoFine->edit(), Qt::Key_Return);
    QCOMPARE(ui->txtGiornoFine->currentText(), "31");
    QTest::keyClicks(ui->txtMeseFine->edit(), " dicembre");
    QTest::keyClick(ui->txtMeseFine->edit(), Qt::Key_Return);
    // A valid month keeps its text as typed, leading blank included.
    QCOMPARE(ui->txtMeseFine->currentText(), " dicembre");
    // Return in the last box moves focus to the button.
    QCOMPARE(QApplication::focusWidget(), ui->btnVisualizza);
}

void TestRiepCosti::typingOverTheShownYear()
{
    // The window opens with the current year; Shift+Tab from the payer box enters it selected.
    QCOMPARE(QApplication::focusWidget(), ui->txtEsecutore);
    // Shift+Tab selects the year, so typing replaces 2014 instead of adding to it.
    QTest::keyClick(ui->txtEsecutore, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), ui->txtAnno);
    QTest::keyClicks(ui->txtAnno, "2013");
    QCOMPARE(ui->txtAnno->text(), "2013");
    QCOMPARE(ui->lblAnnoInizio->text(), "2013");
    // A click places the caret where it lands, selecting nothing.
    QTest::keyClick(ui->txtAnno, Qt::Key_Return);
    const QPoint at(ui->txtAnno->width() / 2, ui->txtAnno->height() / 2);
    QTest::mouseClick(ui->txtAnno, Qt::LeftButton, {}, at);
    QVERIFY(!ui->txtAnno->hasSelectedText());
    QCOMPARE(ui->txtAnno->cursorPosition(), ui->txtAnno->cursorPositionAt(at));
}

void TestRiepCosti::returnAtTheEndOfTheChainRunsTheRequest()
{
    writeCards();
    // Closes any summary at once; the count tells whether one opened.
    Modal::Handler summary([](QDialog* w) { w->close(); });
    QTest::keyClick(ui->txtEsecutore, Qt::Key_Return);
    QTest::keyClick(ui->txtCodFisc, Qt::Key_Return);
    QTest::keyClicks(ui->txtGiornoInizio->edit(), "01");
    QTest::keyClick(ui->txtGiornoInizio->edit(), Qt::Key_Return);
    QTest::keyClicks(ui->txtMeseInizio->edit(), "Gennaio");
    QTest::keyClick(ui->txtMeseInizio->edit(), Qt::Key_Return);
    QTest::keyClicks(ui->txtGiornoFine->edit(), "31");
    // Keypad Enter advances like Return.
    QTest::keyClick(ui->txtGiornoFine->edit(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClicks(ui->txtMeseFine->edit(), "Dicembre");
    QTest::keyClick(ui->txtMeseFine->edit(), Qt::Key_Return);
    // The box's own Return rule moves the focus to the button and presses nothing.
    QCOMPARE(QApplication::focusWidget(), ui->btnVisualizza);
    QCOMPARE(summary.calls(), 0);
    // There Return presses it, as Space would.
    QTest::keyClick(ui->btnVisualizza, Qt::Key_Return);
    QCOMPARE(summary.calls(), 1);
    QVERIFY(m_dialogs->shown().isEmpty());
    // The form shows the interval dates the request ran with.
    QCOMPARE(ui->lblDataInizio->text(), "01/01/2014");
    QCOMPARE(ui->lblDataFine->text(), "31/12/2014");
}

void TestRiepCosti::refusedRequests_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("interval");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Kinds are passed as int so the data column holds a plain type.
    const auto w = int(Dialogs::Kind::Warning);
    const auto p = int(Dialogs::Kind::Plain);
    const QStringList whole{"01", "Gennaio", "31", "Dicembre"};
    QTest::newRow("three-digit year")
        << "201" << whole << w << "Attenzione: indicare l'anno solare utilizzando quattro cifre."
        << "txtAnno";
    QTest::newRow("year that is no number")
        << "../." << whole << w << "Attenzione: indicare l'anno solare utilizzando quattro cifre."
        << "txtAnno";
    QTest::newRow("start day") << "2014" << QStringList{"", "Gennaio", "31", "Dicembre"} << w
                               << "Attenzione: indicare il giorno di inizio intervallo "
                                  "selezionandolo dall'elenco a cascata."
                               << "txtGiornoInizio";
    QTest::newRow("start month")
        << "2014" << QStringList{"01", "", "31", "Dicembre"} << w
        << "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."
        << "txtMeseInizio";
    // A blank day counts as missing.
    QTest::newRow("end day")
        << "2014" << QStringList{"01", "Gennaio", " ", "Dicembre"} << w
        << "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."
        << "txtGiornoFine";
    QTest::newRow("end month")
        << "2014" << QStringList{"01", "Gennaio", "31", ""} << w
        << "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."
        << "txtMeseFine";
    // Date checks show a plain message rather than a warning, and the year from the box completes
    // the date: 2013 has no 29 February.
    QTest::newRow("29 February of a common year")
        << "2013" << QStringList{"29", "Febbraio", "31", "Dicembre"} << p
        << "Attenzione: la data 29/02/2013 di inizio intervallo non esiste.\n\r\n\rPer poter "
           "visualizzare il riepilogo è necessario indicare una data valida."
        << "txtGiornoInizio";
    // Month names match regardless of case, so aprile passes; April has 30 days.
    QTest::newRow("31 April")
        << "2014" << QStringList{"01", "Aprile", "31", "aprile"} << p
        << "Attenzione: la data 31/04/2014 di fine intervallo non esiste.\n\r\n\rPer poter "
           "visualizzare il riepilogo è necessario indicare una data valida."
        << "txtGiornoFine";
    // The end falls before the start within the same month; focus stays where the click left it.
    QTest::newRow("reversed interval")
        << "2014" << QStringList{"15", "Marzo", "10", "Marzo"} << p
        << "Attenzione: la data di fine intervallo (10/03/2014) non può essere anteriore a quella "
           "di inizio intervallo (15/03/2014).\n\r\n\rPer poter visualizzare il riepilogo è "
           "necessario indicare un intervallo di tempo valido."
        << "btnVisualizza"; // where the click left it
}

void TestRiepCosti::refusedRequests()
{
    QFETCH(QString, year);
    QFETCH(QStringList, interval);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // Set directly rather than typed, so texts the typing filter would drop, such as ../., reach
    // the check.
    ui->txtAnno->setText(year);
    setInterval(interval[0], interval[1], interval[2], interval[3]);
    ui->txtEsecutore->setFocus();

    // Refused, so no summary opens.
    QCOMPARE(visualizza(), 0);

    QCOMPARE(m_dialogs->shown().size(), 1);
    QCOMPARE(int(m_dialogs->last().kind), kind);
    QCOMPARE(m_dialogs->last().text, message);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), focus);
    // The wait label is hidden again after a refusal.
    QVERIFY(!ui->lblAttendere->isVisibleTo(frmMenuRiepCosti));
    // Nothing is created in or out of the program folder.
    QCOMPARE(QDir(m_env->folder()).entryList(QDir::Files), QStringList());
}

void TestRiepCosti::summaryOfTheInterval()
{
    writeCards();
    setInterval("01", "Gennaio", "31", "Dicembre");
    // Typed in lower case; the box keeps ROSSI, which is checked further on.
    QTest::keyClicks(ui->txtEsecutore, "rossi");
    QCOMPARE(visualizza([](TfrmRiepCosti* w) {
                 const auto summary = controlsOf(w);
                 QCOMPARE(w->windowTitle(), " Quorvida - Riepilogo versamenti");
                 LineList* list = summary.lstRecords;
                 QStringList payers;
                 // The date prefix plus the payer from the 23 characters at column 33 of each
                 // line.
                 for (int i = 0; i < list->count(); ++i)
                     payers << list->line(i).left(16) + u' ' + list->line(i).mid(33, 23).trimmed();
                 // In text order: day of the month first.
                 QCOMPARE(payers, QStringList({"Scad. 01/12/2014 DE ROSSI ANNA",
                                               "Scad. 16/03/2014 ROSSI MARIO",
                                               "Scad. 31/01/2014 ROSSI MARIO"}));
                 // 150 + 1 + 0,50: the unpaid DE ROSSI ANNA counts too, while BIANCHI LUCA is
                 // filtered out.
                 QCOMPARE(summary.lblTotCosti->text(), "151,50");
                 // The payer filter becomes the summary's heading.
                 QCOMPARE(summary.titTipologia->text(), "ROSSI");
                 QCOMPARE(summary.lblConta->text(), "1");
                 QCOMPARE(summary.lblIntervallo->text(), "Dal   01/01/2014   al   31/12/2014");
                 QCOMPARE(w->focusWidget(), summary.txtTrova);
             }),
             1);
    QCOMPARE(ui->lblDataInizio->text(), "01/01/2014");
    QCOMPARE(ui->lblDataFine->text(), "31/12/2014");
    QCOMPARE(ui->lblFile->text(), m_env->file("2014.bol"));
    QVERIFY(!ui->lblAttendere->isVisibleTo(frmMenuRiepCosti));
    // The request keeps its values; a single day with no filter.
    QCOMPARE(ui->txtEsecutore->text(), "ROSSI");
    ui->txtEsecutore->clear();
    // Start and end on 15 March, the second month written in lower case; only BIANCHI LUCA falls
    // due that day.
    setInterval("15", "Marzo", "15", "marzo");
    QCOMPARE(visualizza([](TfrmRiepCosti* w) {
                 const auto summary = controlsOf(w);
                 QCOMPARE(summary.lstRecords->count(), 1);
                 QCOMPARE(summary.lblTotCosti->text(), "20,00");
                 // With no payer filter, the heading shows - - -.
                 QCOMPARE(summary.titTipologia->text(), "- - -");
                 QCOMPARE(summary.lblConta->text(), "0");
             }),
             1);
    QVERIFY(m_dialogs->shown().isEmpty());

    // A year with no archive: created empty, empty summary.
    ui->txtAnno->setText("2015");
    QCOMPARE(visualizza([](TfrmRiepCosti* w) {
                 const auto summary = controlsOf(w);
                 QCOMPARE(summary.lstRecords->count(), 0);
                 QCOMPARE(summary.lblTotCosti->text(), "0,00");
                 // Only the year changed: the days and months stay from the previous request, so
                 // the interval becomes 15/03/2015.
                 QCOMPARE(summary.lblIntervallo->text(), "Dal   15/03/2015   al   15/03/2015");
             }),
             1);
    // The missing archive was created by the request, not refused.
    QVERIFY(QFile::exists(m_env->file("2015.bol")));
}

void TestRiepCosti::summaryShowsTheRequestItIsGiven()
{
    // The request window holds nothing of this request: the summary shows what it is given.
    writeCards();
    // lblFile pointing at 2013.bol is ignored; the summary reads request.archivePath.
    ui->lblFile->setText(m_env->file("2013.bol"));
    SummaryRequest request;
    // RSSMRA matches both ROSSI MARIO cards, due 31/01 and 16/03, which are the interval's own
    // bounds, so 150 + 1 = 151,00.
    request.filter.codFisc = "RSSMRA";
    request.filter.from = QDate(2014, 1, 31);
    request.filter.to = QDate(2014, 3, 16);
    request.archivePath = m_env->file("2014.bol");
    request.startDate = "31/01/2014";
    request.endDate = "16/03/2014";
    TfrmRiepCosti summary;
    summary.setRequest(request);
    summary.show();
    const auto shown = controlsOf(&summary);
    QCOMPARE(shown.lstRecords->count(), 2);
    QCOMPARE(shown.lblTotCosti->text(), "151,00");
    QCOMPARE(shown.titTipologia->text(), "- - -");
    QCOMPARE(shown.lblConta->text(), "1");
    QCOMPARE(shown.lblIntervallo->text(), "Dal   31/01/2014   al   16/03/2014");
    summary.close();
    // Nothing was created at the path the form showed.
    QVERIFY(!QFile::exists(m_env->file("2013.bol")));
}

void TestRiepCosti::damagedAmountShowsZeroTotal()
{
    writeCards();
    QFile f(m_env->file("2014.bol"));
    QVERIFY(f.open(QIODevice::ReadWrite));
    TSchedaBollettino s;
    // Copies the first card, empties its amount and writes it over the third card at offset 2 ×
    // F::Size.
    s.setBytes(f.read(F::Size));
    s.setText(F::Intero, "");
    f.seek(F::Size * 2);
    f.write(s.bytes());
    f.close();
    setInterval("01", "Gennaio", "31", "Dicembre");
    QCOMPARE(visualizza([](TfrmRiepCosti* w) {
                 const auto summary = controlsOf(w);
                 QCOMPARE(summary.lstRecords->count(), 3); // the lines read until the damaged card
                 QCOMPARE(summary.lblTotCosti->text(), "0,00");
                 // After the failure, the interval label keeps its placeholder.
                 QCOMPARE(summary.lblIntervallo->text(), "Dal gg/mm/aaaa al gg/mm/aaaa");
             }),
             1);
    QVERIFY(m_dialogs->shown().isEmpty());
}

void TestRiepCosti::failureOnTheWayToTheSummary_data()
{
    QTest::addColumn<int>("thrown");
    QTest::newRow("out of memory") << 0;
    QTest::newRow("standard exception") << 1;
    QTest::newRow("exception of no standard type") << 2;
}

void TestRiepCosti::failureOnTheWayToTheSummary()
{
    QFETCH(int, thrown);
    writeCards();
    setInterval("01", "Gennaio", "31", "Dicembre");
    QPointer<QDialog> summary;
    {
        Modal::Handler failing([&](QDialog* w) {
            // Remembers the window so its deletion can be checked after the throw.
            summary = w;
            // Each row throws a different kind of exception from inside the shown summary; the
            // request form must handle all three the same way.
            switch (thrown) {
            case 0:
                throw std::bad_alloc();
            case 1:
                throw std::runtime_error("step failed");
            default:
                throw 42;
            }
        });
        QTest::mouseClick(ui->btnVisualizza, Qt::LeftButton);
        QCOMPARE(failing.calls(), 1);
    }
    // Each of the three shows the same plain message.
    QCOMPARE(m_dialogs->texts(),
             QStringList{"Attenzione: il file di archivio non risulta accessibile."});
    QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Plain);
    QVERIFY(!ui->lblAttendere->isVisibleTo(frmMenuRiepCosti));
    QVERIFY(summary.isNull()); // freed all the same
    // The request is ready for another try.
    QCOMPARE(
        visualizza([](TfrmRiepCosti* w) { QCOMPARE(controlsOf(w).lblTotCosti->text(), "171,50"); }),
        1);
    // Still only the single failure message: the retry, which totals all four cards at 171,50,
    // added none.
    QCOMPARE(m_dialogs->shown().size(), 1);
}

void TestRiepCosti::printing()
{
    writeCards();
    const QString pdf = m_env->file("riepilogo.pdf");
    // Sends whatever is printed to the PDF file instead of a printer.
    PrintDialog::Handler dialog(PrintDialog::printToPdf(pdf));

    // Nothing in the interval: nothing to print.
    setInterval("01", "Giugno", "30", "Giugno");
    // June holds no cards, so the print button only warns.
    visualizza(
        [](TfrmRiepCosti* w) { QTest::mouseClick(controlsOf(w).btnStampa, Qt::LeftButton); });
    QCOMPARE(m_dialogs->texts(),
             QStringList{
                 "Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."});
    QCOMPARE(int(m_dialogs->last().kind), int(Dialogs::Kind::Warning));

    // No at the question prints nothing; Yes prints every line and the three summary lines.
    m_dialogs->clear();
    setInterval("01", "Gennaio", "31", "Dicembre");
    // The first print is answered No and the second Yes: two questions, one print.
    m_dialogs->setNextAnswer(Dialogs::No);
    m_dialogs->setNextAnswer(Dialogs::Yes);
    visualizza([](TfrmRiepCosti* w) {
        QTest::mouseClick(controlsOf(w).btnStampa, Qt::LeftButton);
        QTest::mouseClick(controlsOf(w).btnStampa, Qt::LeftButton);
    });
    QCOMPARE(m_dialogs->texts(), QStringList(2, "Si vuole stampare il presente riepilogo?"));
    QCOMPARE(int(m_dialogs->last().kind), int(Dialogs::Kind::Confirmation));
    // Only the Yes reached the print dialog.
    QCOMPARE(dialog.calls(), 1);
    QCOMPARE(pdfInfoField(pdf, "Title"), "Riepilogo versamenti - Esecutore: - - -");

    QProcess p;
    // Extracts the text with its layout kept; lines are collapsed to single blanks before
    // comparing.
    p.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(p.waitForFinished(30000));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    const int title = lines.indexOf("Riepilogo versamenti - Esecutore: - - -");
    QVERIFY2(title >= 0, qPrintable(lines.join(u'\n')));
    // The first card line follows the title; the seven lines from it hold the four cards in text
    // order, the separator, the interval and the total.
    const int first = lines.indexOf(QRegularExpression("^Scad\\. .*"));
    QVERIFY(first > title);
    QCOMPARE(lines.mid(first, 7),
             QStringList({"Scad. 01/12/2014 € 0,50 DE ROSSI ANNA C.F. DRSNNA75B41F205X TAR.",
                          "Scad. 15/03/2014 € 20,00 BIANCHI LUCA C.F. BNCLCU70C10L219K TAR.",
                          "Scad. 16/03/2014 € 1,00 ROSSI MARIO C.F. RSSMRA80A01H501U TAR.",
                          "Scad. 31/01/2014 € 150,00 ROSSI MARIO C.F. RSSMRA80A01H501U TAR.",
                          "- - - - - - - - - - - - - - - -",
                          "INTERVALLO SELEZIONATO: Dal 01/01/2014 al 31/12/2014",
                          "TOTALE IMPORTI VERSATI: € 171,50"}));
}

void TestRiepCosti::guideAndPayerSearch()
{
    // The payer search opens owned by the request, told who is asking.
    Modal::Handler search([](QDialog* w) {
        QVERIFY(qobject_cast<TfrmTrovaEsecutori*>(w));
        QCOMPARE(w->parentWidget(), frmMenuRiepCosti);
        // lblMemory is checked only when the search window has it.
        if (QObject* memory = w->findChild<QObject*>("lblMemory"))
            QCOMPARE(memory->property("text").toString(), "riepilogo");
    });
    // The tariff code button opens the payer search.
    QTest::mouseClick(ui->impCodTariffa, Qt::LeftButton);
    QCOMPARE(search.calls(), 1);

    setInterval("01", "Gennaio", "31", "Dicembre");
    visualizza([](TfrmRiepCosti* summary) {
        Modal::Handler guide([summary](QDialog* w) {
            auto* g = qobject_cast<TfrmGuida*>(w);
            QVERIFY(g);
            // The guide is owned by the summary, not by the request form.
            QCOMPARE(w->parentWidget(), summary);
            QCOMPARE(controlsOf(g).lblTitolo->text(), "Riepilogo versamenti.");
            const QStringList paragraphs =
                controlsOf(g).txtGuida->toPlainText().split(QStringLiteral("\n\n"));
            // Four paragraphs separated by blank lines.
            QCOMPARE(paragraphs.size(), 4);
            QVERIFY(paragraphs[1].contains("schermata di avvio del programma, indicare"));
            QVERIFY(paragraphs[3].startsWith("Per ottenere il riepilogo di tutti i versamenti"));
        });
        QTest::mouseClick(controlsOf(summary).imgGuida, Qt::LeftButton);
        QCOMPARE(guide.calls(), 1);
    });
}

void TestRiepCosti::thousandsOfLines()
{
    // listed and euros are built alongside the file, applying the same interval and payer filter
    // the request will.
    QStringList listed;
    int euros = 0;
    {
        QFile f(m_env->file("2014.bol"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int n = 1; n <= 3000; ++n) {
            // Indexed by n % 4: remainders 0, 1 and 3 fall inside 1 March–31 December, while
            // remainder 2 (16/02) does not. So n = 6 is left out, and n = 5 is due 31/03 with 5 %
            // 3 + 1 = 3 euros.
            const char* due[] = {"01/04/2014", "31/03/2014", "16/02/2014", "15/06/2014"};
            TSchedaBollettino s;
            s.setText(F::DataScade, due[n % 4]);
            // Four consecutive n share a name, name(n / 4).
            s.setText(F::Esecutore, LargeList::name(n / 4));
            s.setText(F::Intero, QStringLiteral("%1,00").arg(n % 3 + 1));
            f.write(s.bytes());
            // A card is kept when it is due inside the interval and its folded name contains
            // rossi.
            if (n % 4 != 2 && LargeList::foldAZ(LargeList::name(n / 4)).contains(u"rossi")) {
                listed << RigaBollettino(s);
                euros += n % 3 + 1;
            }
        }
    }
    // LargeList::sorted gives the order the summary must show.
    const QStringList expected = LargeList::sorted(listed);
    setInterval("01", "Marzo", "31", "Dicembre");
    QTest::keyClicks(ui->txtEsecutore, "rossi");
    QCOMPARE(visualizza([&](TfrmRiepCosti* w) {
                 const auto summary = controlsOf(w);
                 QCOMPARE(summary.lstRecords->lines(), expected);
                 QCOMPARE(summary.lblTotCosti->text(), QStringLiteral("%1,00").arg(euros));
                 // checkFind exercises the summary's search over the long list with both texts.
                 LargeList::checkFind(w, summary.lstRecords, expected, "rossi mario", "de rossi");
             }),
             1);
}

QTEST_MAIN(TestRiepCosti)
#include "tst_riepcosti.moc"
