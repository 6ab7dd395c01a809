/*
 * Dialog that loads, steps, stores and prints with the top and left margins of the slip form.
 * FormShow fills the two boxes from the settings file on each show the program makes. The plus,
 * minus and Applica buttons each work on one box and need its text to be a whole number. Stampa
 * needs both boxes to read as decimals, then fills the template loaded in the constructor from the
 * editor's current card and prints it.
 */
#include "slips/StampaBol.h"

#include "ui_StampaBol.h"

#include "app/Windows.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/ReportPrint.h"
#include "platform/WindowFrame.h"
#include "slips/Bollettino.h"
#include "slips/SlipPrint.h"

#include <QShowEvent>

#include <limits>

namespace {

// %1 takes the margin's name, %2 the beginning of its text as quoted() cuts it.
const char* const NotWhole =
    "Attenzione: il margine %1 \"%2\" non è un numero intero di millimetri.";
const char* const NotANumber = "Attenzione: il margine %1 \"%2\" non è un numero di millimetri.";
const char* const FixSettings =
    "Correggere il valore nel file delle impostazioni %1 nella cartella del programma.";
const char* const CannotWrite =
    "Attenzione: il sistema non permette di scrivere il file delle impostazioni %1.";
const char* const WritePrivileges = "Accertarsi di possedere i privilegi di scrittura nella "
                                    "cartella di installazione del programma.";

QString settingsFile()
{
    return ProgramFolder::file(QString::fromLatin1(SlipPrint::SettingsFile));
}

void warnCannotWrite(QWidget* parent)
{
    Dialogs::warning(Dialogs::joinSentences(
                         QString::fromUtf8(CannotWrite).arg(QLatin1String(SlipPrint::SettingsFile)),
                         QString::fromUtf8(WritePrivileges)),
                     parent);
}

// A value edited by hand may be of any length: the message quotes its beginning only.
QString quoted(const QString& value)
{
    constexpr qsizetype Shown = 40;
    // A 45-character value shows its first 40 characters followed by "..."; 40 or fewer show
    // whole.
    return value.size() <= Shown ? value : value.left(Shown) + QStringLiteral("...");
}

void warnUnreadable(const char* text, QLineEdit* box, const QString& which, QWidget* parent)
{
    Dialogs::warning(
        Dialogs::joinSentences(
            QString::fromUtf8(text).arg(which, quoted(box->text())),
            QString::fromUtf8(FixSettings).arg(QLatin1String(SlipPrint::SettingsFile))),
        parent);
}

// A margin the program cannot read (edited by hand) is shown as it is and never changed here.
// The buttons step whole millimetres; printing also takes a decimal value.
std::optional<int> margin(QLineEdit* box, const QString& which, QWidget* parent)
{
    const auto mm = SlipPrint::Millimetres(box->text());
    // Each failed read warns again; the caller then leaves the box untouched.
    if (!mm)
        warnUnreadable(NotWhole, box, which, parent);
    return mm;
}

std::optional<double> printMargin(QLineEdit* box, const QString& which, QWidget* parent)
{
    // Unlike margin(), accepts a decimal part, so "2,5" passes here with a comma separator though
    // the buttons would refuse it.
    const auto mm = SlipPrint::PrintMillimetres(box->text());
    if (!mm)
        warnUnreadable(NotANumber, box, which, parent);
    return mm;
}

QString nameOf(QLineEdit* box, const Ui::TfrmStampaBol* ui)
{
    // Any box other than txtTop is named as the left margin.
    return box == ui->txtTop ? QStringLiteral("superiore") : QStringLiteral("sinistro");
}

} // namespace

TfrmStampaBol::TfrmStampaBol(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmStampaBol)
{
    ui->setupUi(this);
    // Set after setupUi, so this is the name the dialog keeps.
    setObjectName(QStringLiteral("frmStampaBol"));
    // Fixed border, no border icons.
    WindowFrame::fix(this);
    // The margins show a stored value whole, however long: the default limit would cut it.
    ui->txtTop->setMaxLength(std::numeric_limits<int>::max());
    ui->txtLeft->setMaxLength(std::numeric_limits<int>::max());

    QString error;
    // A template that fails to load stops a debug build with its error; otherwise repBollettino
    // keeps its default value.
    auto form = ReportPage::load(QString::fromLatin1(SlipPrint::TemplateResource), &error);
    Q_ASSERT_X(form, "TfrmStampaBol", qPrintable(error));
    if (form)
        repBollettino = *form;

    connect(ui->btnTopMinus, &QPushButton::clicked, this, &TfrmStampaBol::btnTopMinusClick);
    connect(ui->btnTopPlus, &QPushButton::clicked, this, &TfrmStampaBol::btnTopPlusClick);
    connect(ui->btnLeftMinus, &QPushButton::clicked, this, &TfrmStampaBol::btnLeftMinusClick);
    connect(ui->btnLeftPlus, &QPushButton::clicked, this, &TfrmStampaBol::btnLeftPlusClick);
    connect(ui->btnApplicaTop, &QPushButton::clicked, this, &TfrmStampaBol::btnApplicaTopClick);
    connect(ui->btnApplicaLeft, &QPushButton::clicked, this, &TfrmStampaBol::btnApplicaLeftClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmStampaBol::btnStampaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmStampaBol::btnAnnullaClick);
}

TfrmStampaBol::~TfrmStampaBol()
{
    delete ui;
}

void TfrmStampaBol::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, e.g. on restoring from minimized; reloading
    // then would overwrite margins typed but not yet applied.
    if (!event->spontaneous())
        FormShow();
}

void TfrmStampaBol::FormShow()
{
    const QString section = QString::fromLatin1(SlipPrint::MarginSection);
    IniFile fileIni(settingsFile());
    ui->txtTop->setText(
        fileIni.readString(section, QString::fromLatin1(SlipPrint::TopKey), QString()));
    ui->txtLeft->setText(
        fileIni.readString(section, QString::fromLatin1(SlipPrint::LeftKey), QString()));
    // release() is taken as whether the file could be written; false warns although this method
    // only reads.
    const bool written = fileIni.release();
    // A missing or blank setting shows as 0, which is stored only when Applica is pressed.
    if (ui->txtTop->text().trimmed().isEmpty())
        ui->txtTop->setText(QStringLiteral("0"));
    if (ui->txtLeft->text().trimmed().isEmpty())
        ui->txtLeft->setText(QStringLiteral("0"));
    if (!written)
        warnCannotWrite(this);
}

void TfrmStampaBol::step(QLineEdit* box, int by)
{
    if (const auto mm = margin(box, nameOf(box, ui), this))
        box->setText(QString::number(qint64(*mm) + by));
}

void TfrmStampaBol::btnTopMinusClick()
{
    step(ui->txtTop, -1);
}

void TfrmStampaBol::btnTopPlusClick()
{
    step(ui->txtTop, +1);
}

void TfrmStampaBol::btnLeftMinusClick()
{
    step(ui->txtLeft, -1);
}

void TfrmStampaBol::btnLeftPlusClick()
{
    step(ui->txtLeft, +1);
}

void TfrmStampaBol::apply(const char* key, QLineEdit* box)
{
    // A stored margin the buttons cannot read is never changed, so neither is it stored again.
    if (!margin(box, nameOf(box, ui), this))
        return;
    IniFile fileIni(settingsFile());
    // The trimmed text is stored, so " 5 " is written as "5"; on a failed write the box keeps its
    // value and a warning follows.
    fileIni.writeString(QString::fromLatin1(SlipPrint::MarginSection), QString::fromLatin1(key),
                        box->text().trimmed());
    if (!fileIni.release())
        warnCannotWrite(this);
}

void TfrmStampaBol::btnApplicaTopClick()
{
    apply(SlipPrint::TopKey, ui->txtTop);
}

void TfrmStampaBol::btnApplicaLeftClick()
{
    apply(SlipPrint::LeftKey, ui->txtLeft);
}

void TfrmStampaBol::btnStampaClick()
{
    // The top margin is checked first, so when both are unreadable only the top one is reported.
    const auto top = printMargin(ui->txtTop, nameOf(ui->txtTop, ui), this);
    if (!top)
        return;
    const auto left = printMargin(ui->txtLeft, nameOf(ui->txtLeft, ui), this);
    if (!left)
        return;

    SlipPrint::Fill(repBollettino, frmBollettino->currentCard());
    // Only the left and top margins shift the print; right and bottom are zero.
    repBollettino.margins = QMarginsF(*left, *top, 0, 0);
    ReportPrint::print(repBollettino, this);
    // Printed or cancelled alike: to print again the user starts from the slip editor.
    accept();
}

void TfrmStampaBol::btnAnnullaClick()
{
    reject();
}
