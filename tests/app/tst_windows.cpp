#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>
#include <functional>
#include <memory>

#include "TestSupport.h"
#include "app/Password.h"
#include "app/PasswordFile.h"
#include "app/Windows.h"
#include "help/DefaultPassword.h"
#include "platform/AppExit.h"
#include "platform/FormatSettings.h"
#include "platform/KeyEdit.h"

namespace {

// The application-wide windows in the order the program creates them, and whether creating one
// sets the date and decimal formats: written out here, not read from the registry under test.
struct ExpectedWindow {
    const char* name;
    bool setsFormats;
};
constexpr ExpectedWindow CreationOrder[] = {
    {"frmPassword", false},      {"frmAvvio", true},         {"frmCambiaPassword", false},
    {"frmCarta", true},          {"frmCodFisc", true},       {"frmGuida", false},
    {"frmIban", true},           {"frmInfo", false},         {"frmPartitaIva", true},
    {"frmSplash", false},        {"frmBollettino", true},    {"frmAllegaCartella", false},
    {"frmStampaBol", false},     {"frmDaSaldare", true},     {"frmTrovaBollettini", true},
    {"frmExpBollettini", false}, {"frmVoci_Tariffa", true},  {"frmScadute", true},
    {"frmEsecutori", true},      {"frmRicontatta", true},    {"frmTrovaEsecutori", true},
    {"frmExpEsecutori", false},  {"frmMenuRiepCosti", true}, {"frmRiepCosti", true},
};

using Factory = std::function<QWidget*(QWidget*)>;

// Every window, created with the owner it is opened over (or none).
const QList<std::pair<QString, Factory>>& windowClasses()
{
    static const QList<std::pair<QString, Factory>> classes = [] {
        QList<std::pair<QString, Factory>> all;
        for (const ApplicationWindow& window : ApplicationWindows())
            all.append({QLatin1String(window.instanceName), window.create});
        // What the standard dialogs and the messages are made of.
        all.append({QStringLiteral("QMessageBox"), [](QWidget* p) {
                        auto* box =
                            new QMessageBox(QMessageBox::Warning, QStringLiteral("Quorvida"),
                                            QStringLiteral("Attenzione: prova."),
                                            QMessageBox::Ok | QMessageBox::Cancel, p);
                        new QLineEdit(box);
                        new QComboBox(box);
                        new QCheckBox(box);
                        return box;
                    }});
        return all;
    }();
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
    void startPaintsThePasswordWindowFirst();
    void passwordButtonBeforeTheOtherWindows_data();
    void passwordButtonBeforeTheOtherWindows();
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

    QStringList expectedOrder;
    for (const ExpectedWindow& expected : CreationOrder)
        expectedOrder << QLatin1String(expected.name);
    QCOMPARE(CreatedWindowNames(), expectedOrder);
    QStringList registryOrder;
    for (const ApplicationWindow& entry : ApplicationWindows()) {
        const QString name = QLatin1String(entry.instanceName);
        QWidget* window = entry.instance();
        QVERIFY2(window, qPrintable(name));
        QCOMPARE(window->objectName(), name);
        registryOrder << name;
    }
    QCOMPARE(registryOrder, expectedOrder);

    // In force before any window is shown, though the first window sets nothing.
    QCOMPARE(FormatSettings::shortDateFormat(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(FormatSettings::decimalSeparator(), QChar(u','));
    QCOMPARE(FormatSettings::dateSeparator(), QChar(u'/'));
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));

    DestroyApplicationWindows();
    for (const ApplicationWindow& entry : ApplicationWindows())
        QVERIFY2(!entry.instance(), entry.instanceName);
}

namespace {

// The window or one of its controls: what lies under opaque controls is not painted.
bool inPasswordWindow(QObject* watched)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window()->objectName() == QLatin1String("frmPassword");
}

// Notes how many windows existed when the password window was first painted.
class FirstPaint : public QObject
{
public:
    int windowsAtPaint = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && windowsAtPaint < 0 && inPasswordWindow(watched))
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

namespace {

// At the password window's first paint, while it is the only window, types the password and
// presses one of its buttons from within the program, as an accessibility tool's press would.
class PressAtFirstPaint : public QObject
{
public:
    explicit PressAtFirstPaint(QString button) : m_button(std::move(button)) {}
    int windowsAtPress = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && windowsAtPress < 0 && inPasswordWindow(watched)) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            windowsAtPress = int(CreatedWindowNames().size());
            QTest::keyClicks(window->findChild<KeyEdit*>(QStringLiteral("txtPassword")),
                             DefaultPassword::value());
            window->findChild<QAbstractButton*>(m_button)->click();
        }
        return false;
    }

private:
    QString m_button;
};

} // namespace

void TestWindows::passwordButtonBeforeTheOtherWindows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown"); // the window visible afterwards; none after Esci
    QTest::addColumn<int>("exits");
    QTest::newRow("OK") << "cmdOK"
                        << "frmAvvio" << 0;
    QTest::newRow("Cambia Password") << "btnCambiaPassword"
                                     << "frmCambiaPassword" << 0;
    QTest::newRow("Esci") << "cmdEsci" << QString() << 1;
}

// A press that comes before the other windows exist waits for them, then acts in full.
void TestWindows::passwordButtonBeforeTheOtherWindows()
{
    QFETCH(QString, button);
    QFETCH(QString, shown);
    QFETCH(int, exits);

    QVERIFY(PasswordFile::install(PasswordFile::path()));
    AppExit::Recorder exit;
    PressAtFirstPaint press(button);
    qApp->installEventFilter(&press);
    StartApplicationWindows();
    qApp->removeEventFilter(&press);
    QCOMPARE(press.windowsAtPress, 1);
    QCOMPARE(CreatedWindowNames().size(), 24);
    // Not asked inside the start-up's own wait, where it would end only that wait.
    QCOMPARE(exit.requests(), 0);

    QCoreApplication::processEvents();

    QCOMPARE(exit.requests(), exits);
    QStringList visible;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            visible << window->objectName();
    QCOMPARE(visible, shown.isEmpty() ? QStringList() : QStringList{shown});

    // Freed while shown, a focused edit among them: nothing may run on a half-freed window.
    DestroyApplicationWindows();
    QFile::remove(PasswordFile::path());
}

void TestWindows::classesThatSetFormats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sets");
    for (const ExpectedWindow& expected : CreationOrder)
        QTest::newRow(expected.name) << QString::fromLatin1(expected.name) << expected.setsFormats;
}

void TestWindows::classesThatSetFormats()
{
    QFETCH(QString, name);
    QFETCH(bool, sets);
    const auto windows = ApplicationWindows();
    const auto entry =
        std::find_if(windows.begin(), windows.end(), [&](const ApplicationWindow& w) {
            return name == QLatin1String(w.instanceName);
        });
    QVERIFY(entry != windows.end());
    QCOMPARE(entry->setsFormats, sets);

    FormatSettings::reset();
    const QString defaultDate = FormatSettings::shortDateFormat();
    const QChar defaultDecimal = FormatSettings::decimalSeparator();

    const std::unique_ptr<QWidget> window(entry->create(nullptr));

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
        alone[name] = looksOf(window.get());
    }
    QStringList leaks;
    for (const auto& [ownerName, createOwner] : windowClasses()) {
        const std::unique_ptr<QWidget> owner(createOwner(nullptr));
        for (const auto& [name, create] : windowClasses()) {
            QWidget* window = create(owner.get());
            window->setWindowFlag(Qt::Window);
            const QStringList opened = looksOf(window);
            const QStringList& own = alone[name];
            for (qsizetype i = 0; i < opened.size(); ++i) {
                if (opened[i] != own.value(i))
                    leaks << QStringLiteral("%1 over %2: %3")
                                 .arg(name, ownerName, opened[i].section(u' ', 0, 0));
            }
            delete window;
        }
    }
    leaks.removeDuplicates();
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u'\n')));
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
