/*
 * Tests the payer search window TfrmTrovaEsecutori as the payer editor, the slip editor and the
 * payment summary request open it, each time over a payers archive that the test writes through
 * Esecutori. The text of lblMemory is a tag ("esecutori", "bollettino" or "riepilogo") that
 * decides which form a picked line is copied into. openSearch opens the window by clicking a
 * form's button and checks that tag; runSearch shows the window directly with any tag.
 * Modal::Handler runs the test's actions while the dialog is shown, so checks on the window happen
 * inside the callbacks, and checks on the calling form come after. Every test first builds a
 * BollettinoFixture.
 */
#include "platform/LineList.h"
#include "slips/BollettinoFixture.h"

#include "FormControls_Esecutori.h"
#include "FormControls_MenuRiepCosti.h"
#include "FormControls_TrovaEsecutori.h"
#include "payers/Esecutori.h"
#include "payers/PayerLists.h"
#include "payers/SchedaEsecutore.h"
#include "payers/TrovaEsecutori.h"
#include "platform/ImageButton.h"
#include "platform/Modal.h"
#include "platform/RecordArchive.h"
#include "slips/MenuRiepCosti.h"
#include "ui_Esecutori.h"
#include "ui_MenuRiepCosti.h"
#include "ui_TrovaEsecutori.h"

#include <QDir>

using S = TSchedaEsecutore;

namespace {

// Payer cards by name; each gets a fiscal code, a town and a note of its own.
void writePayers(const QStringList& names)
{
    // Every name is appended as card count()+1 within one withArchive call, so the first name
    // becomes card 1. The fiscal code and the pending-issues text carry the 1-based index; for
    // example, the third name gets CODICE3 and QUESTIONE 3. A failed write returns false from the
    // lambda, and the QVERIFY then fails.
    QVERIFY(Esecutori::withArchive([&](RecordArchive& a) {
        for (int i = 0; i < names.size(); ++i) {
            S card;
            card.setText(S::Esecutore, names[i]);
            card.setText(S::CodFisc, QStringLiteral("CODICE%1").arg(i + 1));
            card.setText(S::GG, "01");
            card.setText(S::MM, "02");
            card.setText(S::AA, "80");
            card.setText(S::ComuneNasc, "ROMA");
            card.setText(S::ProvNasc, "RM");
            card.setText(S::Sesso, "M");
            card.setText(S::IndirizzoRes, "VIA ROMA 1");
            card.setText(S::ProvRes, "MI");
            card.setText(S::ComuneRes, "MILANO");
            card.setText(S::CapRes, "20100");
            card.setText(S::CodTariffa, "8003");
            card.setText(S::Questioni, QStringLiteral("QUESTIONE %1").arg(i + 1));
            if (!Esecutori::writeCard(a, a.count() + 1, card))
                return false;
        }
        return true;
    }));
}

// Only the first 23 characters of each list line are taken as the name, trimmed of blanks.
QStringList names(TfrmTrovaEsecutori* w)
{
    QStringList out;
    for (int i = 0; i < controlsOf(w).lstRecords->count(); ++i)
        out << controlsOf(w).lstRecords->line(i).left(23).trimmed();
    return out;
}

void doubleClick(TfrmTrovaEsecutori* w, int row)
{
    LineList* l = controlsOf(w).lstRecords;
    // A single click on the row's centre selects it, as a user would, before the double click
    // picks it.
    const QPoint at = l->rowRect(row).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
}

// Opens the search with `button` and acts on it while it is shown.
void openSearch(QWidget* button, const QString& tag,
                const std::function<void(TfrmTrovaEsecutori*)>& act)
{
    // The window is made active and awaited before `act`, since the key clicks and focus checks
    // inside need it to have focus. The count check afterwards shows that the dialog was shown
    // exactly once.
    Modal::Handler handler([&](QDialog* d) {
        auto* w = qobject_cast<TfrmTrovaEsecutori*>(d);
        QVERIFY(w);
        QCOMPARE(controlsOf(w).lblMemory->text(), tag);
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        act(w);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(handler.calls(), 1);
}

// A search window shown directly, as the payments summary request opens it.
void runSearch(const QString& tag, const std::function<void(TfrmTrovaEsecutori*)>& act)
{
    // The window is parented to the summary request form and shown without any button, so its tag
    // can be one that no form sets.
    TfrmTrovaEsecutori w(frmMenuRiepCosti);
    controlsOf(&w).lblMemory->setText(tag);
    Modal::Handler handler([&](QDialog*) {
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        act(&w);
    });
    Modal::show(&w);
}

} // namespace

// The payer search, opened from the payer editor, the slip editor and the summary request.
class TestTrovaEsecutori : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }
    void search_data();
    void search();
    void pickLoadsThePayerEditor();
    void pickCopiesEveryEqualCard_data();
    void pickCopiesEveryEqualCard();
    void importFillsTheShownSlip();
    void importGivesTheBirthDateTwoDigits_data();
    void importGivesTheBirthDateTwoDigits();
    void pickFillsTheSummaryRequest();
    void unknownTagCopiesNothing();
    void archiveFailure();
};

void TestTrovaEsecutori::search_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("questioni");
    QTest::addColumn<QStringList>("listed");
    // The archive holds ROSSI MARIO, BIANCHI LUCA and DE ROSSI ANNA in that order, and the list
    // shows them in text order.
    QTest::newRow("nothing filled, in text order")
        << ""
        << "" << QStringList{"BIANCHI LUCA", "DE ROSSI ANNA", "ROSSI MARIO"};
    // Matching ignores case and finds text anywhere in the name.
    QTest::newRow("inside the name") << "rossi"
                                     << "" << QStringList{"DE ROSSI ANNA", "ROSSI MARIO"};
    // The leading blank is kept in the match, so only "DE ROSSI ANNA" contains " ROSSI".
    QTest::newRow("leading blank") << " rossi"
                                   << "" << QStringList{"DE ROSSI ANNA"};
    // Both filters must hold, and only card 1 carries QUESTIONE 1.
    QTest::newRow("two filters") << "rossi"
                                 << "questione 1" << QStringList{"ROSSI MARIO"};
    QTest::newRow("none") << "verdi"
                          << "" << QStringList{};
}

void TestTrovaEsecutori::search()
{
    QFETCH(QString, name);
    QFETCH(QString, questioni);
    QFETCH(QStringList, listed);
    BollettinoFixture f;
    writePayers({"ROSSI MARIO", "BIANCHI LUCA", "DE ROSSI ANNA"});
    openSearch(controlsOf(frmEsecutori).cmdTrova, "esecutori", [&](TfrmTrovaEsecutori* w) {
        // Focus starts on the name box. Return only moves focus on to the category box; it does
        // not start a search.
        QCOMPARE(QApplication::focusWidget(), controlsOf(w).txtEsecutore);
        QTest::keyClicks(controlsOf(w).txtEsecutore, name);
        QTest::keyClick(controlsOf(w).txtEsecutore, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), controlsOf(w).txtCategoria);
        QVERIFY(controlsOf(w).panAvvio->isVisible()); // Return does not search
        controlsOf(w).txtQuestioni->setText(questioni);
        QTest::mouseClick(controlsOf(w).btnCerca, Qt::LeftButton);
        QVERIFY(controlsOf(w).panContainer->isVisible());
        QCOMPARE(names(w), listed);
        // The label counts the lines listed, zero included.
        QCOMPARE(controlsOf(w).lblTrovate->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(listed.size()));
    });
    // No message of any kind was shown.
    QVERIFY(f.dialogs.texts().isEmpty());
}

void TestTrovaEsecutori::pickLoadsThePayerEditor()
{
    BollettinoFixture f;
    // Cards 1 and 3 give the same line; the later one is loaded.
    writePayers({"ROSSI MARIO", "BIANCHI LUCA", "ROSSI MARIO"});
    QVERIFY(Esecutori::withArchive([](RecordArchive& a) {
        S card;
        // The comma expression sets the code inside the && chain, so the card is written back only
        // after it was read successfully.
        return Esecutori::readCard(a, 3, card) && (card.setText(S::CodFisc, "CODICE1"), true) &&
               Esecutori::writeCard(a, 3, card);
    }));
    openSearch(controlsOf(frmEsecutori).cmdTrova, "esecutori", [&](TfrmTrovaEsecutori* w) {
        QTest::mouseClick(controlsOf(w).btnCerca, Qt::LeftButton);
        QCOMPARE(names(w), (QStringList{"BIANCHI LUCA", "ROSSI MARIO", "ROSSI MARIO"}));
        // Row 1 is the first ROSSI MARIO line, just after BIANCHI LUCA.
        doubleClick(w, 1);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(controlsOf(frmEsecutori).txtEsecutore->text(), "ROSSI MARIO");
    QCOMPARE(controlsOf(frmEsecutori).txtQuestioni->text(), "QUESTIONE 3");
    QCOMPARE(controlsOf(frmEsecutori).lblPosizione->text(), "3");
}

void TestTrovaEsecutori::pickCopiesEveryEqualCard_data()
{
    QTest::addColumn<QString>("tag");
    QTest::newRow("payer editor") << "esecutori";
    QTest::newRow("slip editor") << "bollettino";
    QTest::newRow("summary request") << "riepilogo";
}

void TestTrovaEsecutori::pickCopiesEveryEqualCard()
{
    QFETCH(QString, tag);
    BollettinoFixture f;
    // Cards 1 and 3 give the same line; card 3 differs outside the line, its flag damaged.
    writePayers({"ROSSI MARIO", "BIANCHI LUCA", "ROSSI MARIO"});
    QVERIFY(Esecutori::withArchive([](RecordArchive& a) {
        S first, later;
        if (!Esecutori::readCard(a, 1, first) || !Esecutori::readCard(a, 3, later))
            return false;
        // Card 1 is marked for recontact, while card 3 gets the unreadable flag "X". The payer
        // editor's box ends up checked even though card 3's other fields are loaded.
        first.setText(S::Ricontatta, "Sì");
        later.setText(S::CodFisc, "CODICE1");
        later.setText(S::Ricontatta, "X");
        later.setText(S::GG, "09");
        later.setText(S::ComuneNasc, "NAPOLI");
        return Esecutori::writeCard(a, 1, first) && Esecutori::writeCard(a, 3, later);
    }));
    // Starting state: the box is unchecked, the payer editor is at card 2 and the slip editor at
    // card 5. The last check shows that only a pick from the payer editor moves that editor to
    // card 3.
    controlsOf(frmEsecutori).chkRicontatta->setChecked(false);
    controlsOf(frmEsecutori).lblPosizione->setText("2");
    f.ui.lblPosizione->setText("5");
    // Each tag is opened from its own form's button: search in the payer editor, import in the
    // slip editor, tariff code in the summary request.
    QWidget* button = tag == "esecutori" ? static_cast<QWidget*>(controlsOf(frmEsecutori).cmdTrova)
                      : tag == "bollettino"
                          ? static_cast<QWidget*>(f.ui.cmdImporta)
                          : static_cast<QWidget*>(controlsOf(frmMenuRiepCosti).impCodTariffa);
    openSearch(button, tag, [&](TfrmTrovaEsecutori* w) {
        QTest::mouseClick(controlsOf(w).btnCerca, Qt::LeftButton);
        QCOMPARE(names(w), (QStringList{"BIANCHI LUCA", "ROSSI MARIO", "ROSSI MARIO"}));
        // Row 2 is the later of the two equal ROSSI MARIO lines.
        doubleClick(w, 2);
        QVERIFY(!w->isVisible());
    });
    if (tag == "esecutori") {
        // The later card's fields and number, and the box as the earlier card set it.
        QCOMPARE(controlsOf(frmEsecutori).txtComuneNasc->text(), "NAPOLI");
        QCOMPARE(controlsOf(frmEsecutori).txtQuestioni->text(), "QUESTIONE 3");
        QCOMPARE(controlsOf(frmEsecutori).lblPosizione->text(), "3");
        QVERIFY(controlsOf(frmEsecutori).chkRicontatta->isChecked());
    } else if (tag == "bollettino") {
        QCOMPARE(f.ui.txtComuneNasc->text(), "NAPOLI");
        // The slip editor also gets card 3's fields, but keeps its own card number.
        QCOMPARE(f.ui.txtGG->text(), "09");
        QCOMPARE(f.ui.txtEsecutore->text(), "ROSSI MARIO");
        QCOMPARE(f.ui.lblPosizione->text(), "5");
    } else {
        QCOMPARE(controlsOf(frmMenuRiepCosti).txtEsecutore->text(), "ROSSI MARIO");
        QCOMPARE(controlsOf(frmMenuRiepCosti).txtCodFisc->text(), "CODICE1");
    }
    QCOMPARE(controlsOf(frmEsecutori).lblPosizione->text(), tag == "esecutori" ? "3" : "2");
}

void TestTrovaEsecutori::importFillsTheShownSlip()
{
    BollettinoFixture f;
    // Two slips share the same cause and tariff year; the import must leave both fields of the
    // shown slip alone.
    f.writeCards(2, [](TSchedaBollettino& s, int) {
        s.setText(TSchedaBollettino::Causale, "TASSA");
        s.setText(TSchedaBollettino::AnnoTariffa, "14");
    });
    f.openYear();
    // The last slip is shown, card 2.
    QTest::mouseClick(f.ui.cmdUltimo, Qt::LeftButton);
    QCOMPARE(f.ui.lblPosizione->text(), "2");
    writePayers({"ROSSI MARIO", "BIANCHI LUCA"});
    openSearch(f.ui.cmdImporta, "bollettino", [&](TfrmTrovaEsecutori* w) {
        // Only BIANCHI LUCA, card 2, is listed, so the fiscal code copied is CODICE2.
        QTest::keyClicks(controlsOf(w).txtEsecutore, "bianchi");
        QTest::mouseClick(controlsOf(w).btnCerca, Qt::LeftButton);
        doubleClick(w, 0);
    });
    const QList<std::pair<QLineEdit*, QString>> expected = {
        {f.ui.txtEsecutore, "BIANCHI LUCA"},
        {f.ui.txtGG, "01"},
        {f.ui.txtMM, "02"},
        {f.ui.txtAA, "80"},
        {f.ui.txtComuneNasc, "ROMA"},
        {f.ui.txtProvNasc, "RM"},
        {f.ui.txtSesso, "M"},
        {f.ui.txtIndirizzoRes, "VIA ROMA 1"},
        {f.ui.txtProvRes, "MI"},
        {f.ui.txtComuneRes, "MILANO"},
        {f.ui.txtCapRes, "20100"},
        {f.ui.txtCodFisc, "CODICE2"},
        {f.ui.txtCodTariffa, "8003"},
    };
    for (const auto& [edit, text] : expected)
        QCOMPARE(edit->text(), text);
    // The rest of the slip, and which card it is, stay as they were.
    QCOMPARE(f.ui.lblPosizione->text(), "2");
    QCOMPARE(f.ui.txtCausale->text(), "TASSA");
    QCOMPARE(f.ui.txtAnnoTariffa->text(), "14");
    QCOMPARE(f.card(2).text(TSchedaBollettino::Esecutore), "CARD 2"); // nothing saved
}

void TestTrovaEsecutori::importGivesTheBirthDateTwoDigits_data()
{
    QTest::addColumn<QStringList>("stored"); // day, month, year in the payers archive
    QTest::addColumn<QStringList>("shown");  // in the slip editor
    // Each part is padded on the left with '0' to two characters: "7" becomes "07", "A" becomes
    // "0A" and "0" becomes "00". Parts already two characters long, and empty parts, are shown
    // unchanged.
    QTest::newRow("one digit each") << QStringList{"7", "3", "5"} << QStringList{"07", "03", "05"};
    QTest::newRow("two digits stay")
        << QStringList{"17", "12", "80"} << QStringList{"17", "12", "80"};
    QTest::newRow("empty stays empty") << QStringList{"", "", ""} << QStringList{"", "", ""};
    // The payer editor takes any character; no range is checked.
    QTest::newRow("as the slip's own rule")
        << QStringList{"A", "45", "0"} << QStringList{"0A", "45", "00"};
}

void TestTrovaEsecutori::importGivesTheBirthDateTwoDigits()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    BollettinoFixture f;
    f.openYear();
    writePayers({"ROSSI MARIO"});
    QByteArray before;
    QVERIFY(Esecutori::withArchive([&](RecordArchive& a) {
        S card;
        if (!Esecutori::readCard(a, 1, card))
            return false;
        card.setText(S::GG, stored[0]);
        card.setText(S::MM, stored[1]);
        card.setText(S::AA, stored[2]);
        // The stored bytes are kept so the check after the import can show the archive card
        // untouched.
        before = card.bytes();
        return Esecutori::writeCard(a, 1, card);
    }));
    openSearch(f.ui.cmdImporta, "bollettino", [&](TfrmTrovaEsecutori* w) {
        QTest::mouseClick(controlsOf(w).btnCerca, Qt::LeftButton);
        doubleClick(w, 0);
    });
    QCOMPARE((QStringList{f.ui.txtGG->text(), f.ui.txtMM->text(), f.ui.txtAA->text()}), shown);
    // The payers archive keeps what the payer editor stored.
    QVERIFY(Esecutori::withArchive([&](RecordArchive& a) {
        S card;
        return Esecutori::readCard(a, 1, card) && card.bytes() == before;
    }));
}

void TestTrovaEsecutori::pickFillsTheSummaryRequest()
{
    BollettinoFixture f;
    writePayers({"ROSSI MARIO", "BIANCHI LUCA"});
    // The copy holds the form's control pointers, so the checks below see the live widgets.
    const Ui::TfrmMenuRiepCosti request = controlsOf(frmMenuRiepCosti);
    // A name already in the request must be replaced by the pick.
    request.txtEsecutore->setText("ALTRO");
    openSearch(request.impCodTariffa, "riepilogo", [&](TfrmTrovaEsecutori* w) {
        QTest::mouseClick(controlsOf(w).btnCerca, Qt::LeftButton);
        // Row 1 is ROSSI MARIO, card 1, which carries CODICE1.
        doubleClick(w, 1);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(request.txtEsecutore->text(), "ROSSI MARIO");
    QCOMPARE(request.txtCodFisc->text(), "CODICE1");
}

void TestTrovaEsecutori::unknownTagCopiesNothing()
{
    BollettinoFixture f;
    writePayers({"ROSSI MARIO"});
    controlsOf(frmEsecutori).txtEsecutore->setText("IN CORSO");
    f.ui.txtEsecutore->setText("IN CORSO");
    // "esecutore" matches none of the known tags; the pick still closes the window, but neither
    // editor changes.
    runSearch("esecutore", [&](TfrmTrovaEsecutori* w) {
        QTest::mouseClick(controlsOf(w).btnCerca, Qt::LeftButton);
        doubleClick(w, 0);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(controlsOf(frmEsecutori).txtEsecutore->text(), "IN CORSO");
    QCOMPARE(f.ui.txtEsecutore->text(), "IN CORSO");
}

void TestTrovaEsecutori::archiveFailure()
{
    BollettinoFixture f;
    // A folder in place of the archive cannot be opened.
    QVERIFY(QDir(f.env.folder()).mkdir("Esecutori.pro"));
    // The failed open shows one plain message with the archive-access text. The window then stays
    // on its start panel, with the wait label hidden.
    runSearch("esecutori", [&](TfrmTrovaEsecutori* w) {
        QTest::mouseClick(controlsOf(w).btnCerca, Qt::LeftButton);
        QCOMPARE(f.dialogs.shown().size(), 1);
        QCOMPARE(f.dialogs.last().kind, Dialogs::Kind::Plain);
        QCOMPARE(f.dialogs.last().text, Dialogs::archiveAccessFailure());
        QVERIFY(controlsOf(w).panAvvio->isVisible());
        QVERIFY(!controlsOf(w).lblAttendere->isVisible());
    });
}

QTEST_MAIN(TestTrovaEsecutori)
#include "tst_trovaesecutori.moc"
