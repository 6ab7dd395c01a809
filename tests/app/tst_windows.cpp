#include <QtTest>

#include <QApplication>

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

// Start-up: the application-wide windows and the format settings their creation sets.
class TestWindows : public QObject
{
    Q_OBJECT
private slots:
    void createdInOrderAndHidden();
    void startPaintsThePasswordWindowFirst();
    void classesThatSetFormats_data();
    void classesThatSetFormats();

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

namespace {

// Notes how many windows existed when the password window was first painted.
class FirstPaint : public QObject
{
public:
    int windowsAtPaint = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && windowsAtPaint < 0 &&
            watched->objectName() == QLatin1String("frmPassword"))
            windowsAtPaint = int(CreatedWindowNames().size());
        return false;
    }
};

} // namespace

void TestWindows::startPaintsThePasswordWindowFirst()
{
    FormatSettings::reset();
    FirstPaint paint;
    qApp->installEventFilter(&paint);
    StartApplicationWindows();
    qApp->removeEventFilter(&paint);

    // Painted before the others were built; all 24 exist, in order, when the call returns.
    QCOMPARE(paint.windowsAtPaint, 1);
    QCOMPARE(CreatedWindowNames().size(), 24);
    QCOMPARE(CreatedWindowNames().first(), QStringLiteral("frmPassword"));
    QCOMPARE(CreatedWindowNames().last(), QStringLiteral("frmRiepCosti"));
    QVERIFY(frmAvvio && frmRiepCosti);
    QCOMPARE(FormatSettings::shortDateFormat(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(FormatSettings::decimalSeparator(), QChar(u','));
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(window->isVisible() == (window == frmPassword), qPrintable(window->objectName()));
    QVERIFY(frmPassword->testAttribute(Qt::WA_Mapped));

    DestroyApplicationWindows();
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

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
