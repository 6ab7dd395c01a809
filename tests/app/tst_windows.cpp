#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

#include <functional>
#include <memory>

#include "TestSupport.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Password.h"
#include "app/Windows.h"
#include "checks/Carta.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIva.h"
#include "checks/Voci_Tariffa.h"
#include "common/AllegaCartella.h"
#include "help/Guida.h"
#include "help/Info.h"
#include "help/Splash.h"
#include "payers/Esecutori.h"
#include "payers/ExpEsecutori.h"
#include "payers/Ricontatta.h"
#include "payers/TrovaEsecutori.h"
#include "platform/FormatSettings.h"
#include "slips/Bollettino.h"
#include "slips/DaSaldare.h"
#include "slips/ExpBollettini.h"
#include "slips/MenuRiepCosti.h"
#include "slips/RiepCosti.h"
#include "slips/Scadute.h"
#include "slips/StampaBol.h"
#include "slips/TrovaBollettini.h"

using WindowFactory = std::function<QWidget*()>;
Q_DECLARE_METATYPE(WindowFactory)

namespace {

// Every window, created with the owner it is opened over (or none).
const QList<std::pair<const char*, std::function<QWidget*(QWidget*)>>>& windowClasses()
{
    static const QList<std::pair<const char*, std::function<QWidget*(QWidget*)>>> classes = {
        {"TfrmPassword", [](QWidget* p) { return new TfrmPassword(p); }},
        {"TfrmAvvio", [](QWidget* p) { return new TfrmAvvio(p); }},
        {"TfrmCambiaPassword", [](QWidget* p) { return new TfrmCambiaPassword(p); }},
        {"TfrmCarta", [](QWidget* p) { return new TfrmCarta(p); }},
        {"TfrmCodFisc", [](QWidget* p) { return new TfrmCodFisc(p); }},
        {"TfrmGuida", [](QWidget* p) { return new TfrmGuida(p); }},
        {"TfrmIban", [](QWidget* p) { return new TfrmIban(p); }},
        {"TfrmInfo", [](QWidget* p) { return new TfrmInfo(p); }},
        {"TfrmPartitaIva", [](QWidget* p) { return new TfrmPartitaIva(p); }},
        {"TfrmSplash", [](QWidget* p) { return new TfrmSplash(p); }},
        {"TfrmBollettino", [](QWidget* p) { return new TfrmBollettino(p); }},
        {"TfrmAllegaCartella", [](QWidget* p) { return new TfrmAllegaCartella(p); }},
        {"TfrmStampaBol", [](QWidget* p) { return new TfrmStampaBol(p); }},
        {"TfrmDaSaldare", [](QWidget* p) { return new TfrmDaSaldare(p); }},
        {"TfrmTrovaBollettini", [](QWidget* p) { return new TfrmTrovaBollettini(p); }},
        {"TfrmExpBollettini", [](QWidget* p) { return new TfrmExpBollettini(p); }},
        {"TfrmVoci_Tariffa", [](QWidget* p) { return new TfrmVoci_Tariffa(p); }},
        {"TfrmScadute", [](QWidget* p) { return new TfrmScadute(p); }},
        {"TfrmEsecutori", [](QWidget* p) { return new TfrmEsecutori(p); }},
        {"TfrmRicontatta", [](QWidget* p) { return new TfrmRicontatta(p); }},
        {"TfrmTrovaEsecutori", [](QWidget* p) { return new TfrmTrovaEsecutori(p); }},
        {"TfrmExpEsecutori", [](QWidget* p) { return new TfrmExpEsecutori(p); }},
        {"TfrmMenuRiepCosti", [](QWidget* p) { return new TfrmMenuRiepCosti(p); }},
        {"TfrmRiepCosti", [](QWidget* p) { return new TfrmRiepCosti(p); }},
        // What the standard dialogs and the messages are made of.
        {"QMessageBox",
         [](QWidget* p) {
             auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quorvida"),
                                         QStringLiteral("Attenzione: prova."),
                                         QMessageBox::Ok | QMessageBox::Cancel, p);
             new QLineEdit(box);
             new QComboBox(box);
             new QCheckBox(box);
             return box;
         }},
    };
    return classes;
}

// What a style sheet can change of a widget: its font and its colours.
QString looks(QWidget* widget)
{
    const QPalette& p = widget->palette();
    QStringList colours;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window, QPalette::Text,
                                     QPalette::Base, QPalette::Button, QPalette::ButtonText})
        colours << p.color(role).name();
    return widget->font().toString() + u' ' + colours.join(u',') + u' ' +
           QString::number(widget->testAttribute(Qt::WA_StyleSheetTarget));
}

QStringList looksOf(QWidget* window)
{
    window->ensurePolished();
    QStringList all{looks(window)};
    // The controls of the form, by name: the unnamed parts of the standard controls come and go.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        child->ensurePolished();
        if (!child->objectName().isEmpty())
            all << child->objectName() + u' ' + looks(child);
    }
    return all;
}

} // namespace

// Start-up: the application-wide windows and the format settings their creation sets.
class TestWindows : public QObject
{
    Q_OBJECT
private slots:
    void createdInOrderAndHidden();
    void classesThatSetFormats_data();
    void classesThatSetFormats();
    void looksStayInTheirWindow();

private:
    TestEnvironment m_env;
};

void TestWindows::createdInOrderAndHidden()
{
    FormatSettings::reset();
    const QString defaultDate = FormatSettings::shortDateFormat();
    const QChar defaultDecimal = FormatSettings::decimalSeparator();
    QVERIFY(defaultDate != QStringLiteral("dd/MM/yyyy") && defaultDecimal != u',');

    CreateApplicationWindows();

    const QList<std::pair<QWidget*, QString>> instances = {
        {frmPassword, "frmPassword"},
        {frmAvvio, "frmAvvio"},
        {frmCambiaPassword, "frmCambiaPassword"},
        {frmCarta, "frmCarta"},
        {frmCodFisc, "frmCodFisc"},
        {frmGuida, "frmGuida"},
        {frmIban, "frmIban"},
        {frmInfo, "frmInfo"},
        {frmPartitaIva, "frmPartitaIva"},
        {frmSplash, "frmSplash"},
        {frmBollettino, "frmBollettino"},
        {frmAllegaCartella, "frmAllegaCartella"},
        {frmStampaBol, "frmStampaBol"},
        {frmDaSaldare, "frmDaSaldare"},
        {frmTrovaBollettini, "frmTrovaBollettini"},
        {frmExpBollettini, "frmExpBollettini"},
        {frmVoci_Tariffa, "frmVoci_Tariffa"},
        {frmScadute, "frmScadute"},
        {frmEsecutori, "frmEsecutori"},
        {frmRicontatta, "frmRicontatta"},
        {frmTrovaEsecutori, "frmTrovaEsecutori"},
        {frmExpEsecutori, "frmExpEsecutori"},
        {frmMenuRiepCosti, "frmMenuRiepCosti"},
        {frmRiepCosti, "frmRiepCosti"},
    };
    QStringList expectedOrder;
    for (const auto& [window, name] : instances) {
        QVERIFY2(window, qPrintable(name));
        QCOMPARE(window->objectName(), name);
        expectedOrder << name;
    }
    QCOMPARE(CreatedWindowNames(), expectedOrder);

    // In force before any window is shown, though the first window sets nothing.
    QCOMPARE(FormatSettings::shortDateFormat(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(FormatSettings::decimalSeparator(), QChar(u','));
    QCOMPARE(FormatSettings::dateSeparator(), QChar(u'/'));
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));

    DestroyApplicationWindows();
    QVERIFY(!frmAvvio && !frmPassword && !frmRiepCosti);
}

void TestWindows::classesThatSetFormats_data()
{
    QTest::addColumn<WindowFactory>("create");
    QTest::addColumn<bool>("sets");
    auto row = [](const char* name, WindowFactory create, bool sets) {
        QTest::newRow(name) << create << sets;
    };
    row(
        "TfrmPassword", [] { return new TfrmPassword(); }, false);
    row(
        "TfrmAvvio", [] { return new TfrmAvvio(); }, true);
    row(
        "TfrmCambiaPassword", [] { return new TfrmCambiaPassword(); }, false);
    row(
        "TfrmCarta", [] { return new TfrmCarta(); }, true);
    row(
        "TfrmCodFisc", [] { return new TfrmCodFisc(); }, true);
    row(
        "TfrmGuida", [] { return new TfrmGuida(); }, false);
    row(
        "TfrmIban", [] { return new TfrmIban(); }, true);
    row(
        "TfrmInfo", [] { return new TfrmInfo(); }, false);
    row(
        "TfrmPartitaIva", [] { return new TfrmPartitaIva(); }, true);
    row(
        "TfrmSplash", [] { return new TfrmSplash(); }, false);
    row(
        "TfrmBollettino", [] { return new TfrmBollettino(); }, true);
    row(
        "TfrmAllegaCartella", [] { return new TfrmAllegaCartella(); }, false);
    row(
        "TfrmStampaBol", [] { return new TfrmStampaBol(); }, false);
    row(
        "TfrmDaSaldare", [] { return new TfrmDaSaldare(); }, true);
    row(
        "TfrmTrovaBollettini", [] { return new TfrmTrovaBollettini(); }, true);
    row(
        "TfrmExpBollettini", [] { return new TfrmExpBollettini(); }, false);
    row(
        "TfrmVoci_Tariffa", [] { return new TfrmVoci_Tariffa(); }, true);
    row(
        "TfrmScadute", [] { return new TfrmScadute(); }, true);
    row(
        "TfrmEsecutori", [] { return new TfrmEsecutori(); }, true);
    row(
        "TfrmRicontatta", [] { return new TfrmRicontatta(); }, true);
    row(
        "TfrmTrovaEsecutori", [] { return new TfrmTrovaEsecutori(); }, true);
    row(
        "TfrmExpEsecutori", [] { return new TfrmExpEsecutori(); }, false);
    row(
        "TfrmMenuRiepCosti", [] { return new TfrmMenuRiepCosti(); }, true);
    row(
        "TfrmRiepCosti", [] { return new TfrmRiepCosti(); }, true);
}

void TestWindows::classesThatSetFormats()
{
    QFETCH(WindowFactory, create);
    QFETCH(bool, sets);

    FormatSettings::reset();
    const QString defaultDate = FormatSettings::shortDateFormat();
    const QChar defaultDecimal = FormatSettings::decimalSeparator();

    const std::unique_ptr<QWidget> window(create());

    QCOMPARE(FormatSettings::shortDateFormat(), sets ? QStringLiteral("dd/MM/yyyy") : defaultDate);
    QCOMPARE(FormatSettings::decimalSeparator(), sets ? QChar(u',') : defaultDecimal);
}

// A window's style sheet styles its own controls only: the windows and messages opened over it
// look as they do on their own.
void TestWindows::looksStayInTheirWindow()
{
    QMap<QString, QStringList> alone;
    for (const auto& [name, create] : windowClasses()) {
        const std::unique_ptr<QWidget> window(create(nullptr));
        alone[QLatin1String(name)] = looksOf(window.get());
    }
    QStringList leaks;
    for (const auto& [ownerName, createOwner] : windowClasses()) {
        const std::unique_ptr<QWidget> owner(createOwner(nullptr));
        for (const auto& [name, create] : windowClasses()) {
            QWidget* window = create(owner.get());
            window->setWindowFlag(Qt::Window);
            const QStringList opened = looksOf(window);
            const QStringList& own = alone[QLatin1String(name)];
            for (qsizetype i = 0; i < opened.size(); ++i) {
                if (opened[i] != own.value(i))
                    leaks << QStringLiteral("%1 over %2: %3")
                                 .arg(QLatin1String(name), QLatin1String(ownerName),
                                      opened[i].section(u' ', 0, 0));
            }
            delete window;
        }
    }
    leaks.removeDuplicates();
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u'\n')));
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
