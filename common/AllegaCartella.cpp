/*
 * Edits the three attachment rows of the calling editor's card, each row a path box and a
 * description box. ShowAttachments builds the dialog, presets the caller's tag and the six boxes
 * from the editor's labels, then shows it modally. Each row's browse, clear, open and text-change
 * slot forwards to a shared helper with that row's widgets, and browsing accepts only a path that
 * pathFit says the card can store. Apply hands the trimmed texts to AttachmentPicks under the
 * stored tag and closes only when that delivery succeeds; Cancel closes with nothing written.
 */
#include "common/AllegaCartella.h"

#include "ui_AllegaCartella.h"

#include "common/Attachments.h"
#include "common/PickRoute.h"
#include "help/OpenURL.h"
#include "platform/Dialogs.h"
#include "platform/FileDialog.h"
#include "platform/Modal.h"
#include "platform/StrUtils.h"
#include "platform/WindowFrame.h"

namespace {

const char* const DialogTitle = "Selezionare il file da allegare:";
const char* const DialogFilter = "Tutti i file (*.*)";

const char* const TooLong =
    "Attenzione: il percorso del file scelto supera i %1 caratteri che la scheda può conservare.";
const char* const NotStorable =
    "Attenzione: il percorso del file scelto contiene caratteri che la scheda non può conservare.";
const char* const ChooseAgain = "Spostare o rinominare il file, quindi sceglierlo di nuovo.";

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* parent)
    : QDialog(parent), ui(new Ui::TfrmAllegaCartella)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmAllegaCartella"));
    // Fixed border, no border icons: the two buttons close it.
    WindowFrame::fix(this);
    WindowFrame::centreOnScreen(this);

    // What the card keeps is what the user sees: no description is cut when saved.
    for (QLineEdit* desc : {ui->txtDesc01, ui->txtDesc02, ui->txtDesc03})
        desc->setMaxLength(Attachments::capacity());

    connect(ui->btnSfoglia01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia01Click);
    connect(ui->btnSfoglia02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia02Click);
    connect(ui->btnSfoglia03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia03Click);
    connect(ui->imgCancella01, &ImageButton::clicked, this,
            &TfrmAllegaCartella::imgCancella01Click);
    connect(ui->imgCancella02, &ImageButton::clicked, this,
            &TfrmAllegaCartella::imgCancella02Click);
    connect(ui->imgCancella03, &ImageButton::clicked, this,
            &TfrmAllegaCartella::imgCancella03Click);
    // These are connected before any text is preset, so the handlers also run for the paths that
    // preset writes and set each Open button from them.
    connect(ui->txtFile01, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile01Change);
    connect(ui->txtFile02, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile02Change);
    connect(ui->txtFile03, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile03Change);
    connect(ui->btnApri01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri01Click);
    connect(ui->btnApri02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri02Click);
    connect(ui->btnApri03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri03Click);
    connect(ui->btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

TfrmAllegaCartella::~TfrmAllegaCartella()
{
    delete ui;
}

void TfrmAllegaCartella::browse(QLineEdit* path)
{
    // The dialog starts from the trimmed current path of the row.
    const FileDialog::Choice choice = FileDialog::openFile(
        {QString::fromUtf8(DialogTitle), QString::fromUtf8(DialogFilter), TrimCtl(path->text())},
        this);
    // Cancelled leaves the box as it was, Failed empties it, and only Chosen goes on to the fit
    // check.
    switch (choice.outcome) {
    case FileDialog::Choice::Cancelled:
        return;
    case FileDialog::Choice::Failed:
        path->clear();
        return;
    case FileDialog::Choice::Chosen:
        break;
    }
    // A path the card would cut or garble when saved would lead nowhere afterwards.
    switch (Attachments::pathFit(choice.path)) {
    case Attachments::PathFit::Fits:
        path->setText(choice.path);
        return;
    case Attachments::PathFit::TooLong:
        // The notice names the limit from Attachments::capacity, 250 bytes.
        Dialogs::warning(
            Dialogs::joinSentences(QString::fromUtf8(TooLong).arg(Attachments::capacity()),
                                   QString::fromUtf8(ChooseAgain)),
            this);
        return;
    case Attachments::PathFit::NotStorable:
        Dialogs::warning(
            Dialogs::joinSentences(QString::fromUtf8(NotStorable), QString::fromUtf8(ChooseAgain)),
            this);
        return;
    }
}

void TfrmAllegaCartella::pathChanged(const QLineEdit* path, QPushButton* apri)
{
    // A box whose trimmed text is empty disables its Open button.
    apri->setEnabled(!TrimCtl(path->text()).isEmpty());
}

// openArgument trims the text and wraps it in double quotes, so a box holding " report 1.pdf "
// hands over "report 1.pdf" with its quotes.
void TfrmAllegaCartella::open(const QLineEdit* path)
{
    // Handed over as it is: a file that is gone is for the opener to tell.
    TMisc::Open(Attachments::openArgument(path->text()));
}

void TfrmAllegaCartella::btnSfoglia01Click()
{
    browse(ui->txtFile01);
}

void TfrmAllegaCartella::btnSfoglia02Click()
{
    browse(ui->txtFile02);
}

void TfrmAllegaCartella::btnSfoglia03Click()
{
    browse(ui->txtFile03);
}

void TfrmAllegaCartella::imgCancella01Click()
{
    ui->txtFile01->clear();
}

void TfrmAllegaCartella::imgCancella02Click()
{
    ui->txtFile02->clear();
}

void TfrmAllegaCartella::imgCancella03Click()
{
    ui->txtFile03->clear();
}

void TfrmAllegaCartella::txtFile01Change()
{
    pathChanged(ui->txtFile01, ui->btnApri01);
}

void TfrmAllegaCartella::txtFile02Change()
{
    pathChanged(ui->txtFile02, ui->btnApri02);
}

void TfrmAllegaCartella::txtFile03Change()
{
    pathChanged(ui->txtFile03, ui->btnApri03);
}

void TfrmAllegaCartella::btnApri01Click()
{
    open(ui->txtFile01);
}

void TfrmAllegaCartella::btnApri02Click()
{
    open(ui->txtFile02);
}

void TfrmAllegaCartella::btnApri03Click()
{
    open(ui->txtFile03);
}

// The texts are trimmed the same way pathFit measured them, so a path accepted while browsing is
// the one stored.
void TfrmAllegaCartella::btnApplicaClick()
{
    const Attachments::Paths files = {TrimCtl(ui->txtFile01->text()),
                                      TrimCtl(ui->txtFile02->text()),
                                      TrimCtl(ui->txtFile03->text())};
    const Attachments::Paths descs = {TrimCtl(ui->txtDesc01->text()),
                                      TrimCtl(ui->txtDesc02->text()),
                                      TrimCtl(ui->txtDesc03->text())};
    // The tag read back here is the one that preset stored in lblMemory.
    if (!AttachmentPicks.deliver(TrimCtl(ui->lblMemory->text()), files, descs))
        return; // a caller the window does not know: nothing written, the window stays
    accept();
}

void TfrmAllegaCartella::btnAnnullaClick()
{
    // Nothing is delivered, so the editor's labels keep their texts.
    reject();
}

void TfrmAllegaCartella::preset(const char* tag, const std::array<const QLabel*, 3>& files,
                                const std::array<const QLabel*, 3>& descriptions)
{
    // The tag is kept as label text so that btnApplicaClick can read it back; it is read as
    // Latin-1.
    ui->lblMemory->setText(QString::fromLatin1(tag));
    QLineEdit* const boxFiles[3] = {ui->txtFile01, ui->txtFile02, ui->txtFile03};
    QLineEdit* const boxDescs[3] = {ui->txtDesc01, ui->txtDesc02, ui->txtDesc03};
    // Row by row, the file label and the description label fill that row's two boxes, and setText
    // on a path box also updates its Open button.
    for (int row = 0; row < 3; ++row) {
        boxFiles[row]->setText(TrimCtl(files[row]->text()));
        boxDescs[row]->setText(TrimCtl(descriptions[row]->text()));
    }
}

void ShowAttachments(QWidget* owner, const char* tag, const std::array<const QLabel*, 3>& files,
                     const std::array<const QLabel*, 3>& descriptions)
{
    // A local object with owner as its parent; it is destroyed when the function returns.
    TfrmAllegaCartella window(owner);
    // Preset comes before the modal show, so the boxes are filled when the window appears.
    window.preset(tag, files, descriptions);
    Modal::show(&window);
}
