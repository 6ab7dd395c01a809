#include "app/Windows.h"

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Password.h"
#include "app/PickRoutes.h"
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
#include "slips/Bollettino.h"
#include "slips/DaSaldare.h"
#include "slips/ExpBollettini.h"
#include "slips/MenuRiepCosti.h"
#include "slips/RiepCosti.h"
#include "slips/Scadute.h"
#include "slips/StampaBol.h"
#include "slips/TrovaBollettini.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

TfrmPassword* frmPassword = nullptr;
TfrmAvvio* frmAvvio = nullptr;
TfrmCambiaPassword* frmCambiaPassword = nullptr;
TfrmCarta* frmCarta = nullptr;
TfrmCodFisc* frmCodFisc = nullptr;
TfrmGuida* frmGuida = nullptr;
TfrmIban* frmIban = nullptr;
TfrmInfo* frmInfo = nullptr;
TfrmPartitaIva* frmPartitaIva = nullptr;
TfrmSplash* frmSplash = nullptr;
TfrmBollettino* frmBollettino = nullptr;
TfrmAllegaCartella* frmAllegaCartella = nullptr;
TfrmStampaBol* frmStampaBol = nullptr;
TfrmDaSaldare* frmDaSaldare = nullptr;
TfrmTrovaBollettini* frmTrovaBollettini = nullptr;
TfrmExpBollettini* frmExpBollettini = nullptr;
TfrmVoci_Tariffa* frmVoci_Tariffa = nullptr;
TfrmScadute* frmScadute = nullptr;
TfrmEsecutori* frmEsecutori = nullptr;
TfrmRicontatta* frmRicontatta = nullptr;
TfrmTrovaEsecutori* frmTrovaEsecutori = nullptr;
TfrmExpEsecutori* frmExpEsecutori = nullptr;
TfrmMenuRiepCosti* frmMenuRiepCosti = nullptr;
TfrmRiepCosti* frmRiepCosti = nullptr;

namespace {

QStringList gCreated;

template <typename T> T* created(T* window)
{
    gCreated << window->objectName();
    return window;
}

// Ends a local event loop once the watched window has been exposed, and so painted.
class ExposeWatch : public QObject
{
public:
    ExposeWatch(QWindow* window, QEventLoop* loop) : QObject(loop), m_loop(loop)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Queued: the window paints while this expose is delivered.
            QMetaObject::invokeMethod(m_loop, &QEventLoop::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QEventLoop* m_loop;
};

// Longest wait for the window system to show the first window.
constexpr int ExposeWaitMs = 2000;

// Lets the window system expose and paint `window`. Keys and clicks are not handled here: they
// stay queued for the event loop.
void paintBeforeInput(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    // Mapped once an expose has been delivered, and with it the paint.
    if (!handle || window->testAttribute(Qt::WA_Mapped))
        return;
    QEventLoop loop;
    auto* watch = new ExposeWatch(handle, &loop);
    QTimer::singleShot(ExposeWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    handle->removeEventFilter(watch);
}

void createMainWindow()
{
    gCreated.clear();
    frmPassword = created(new TfrmPassword());
}

void createOtherWindows()
{
    frmAvvio = created(new TfrmAvvio());
    frmCambiaPassword = created(new TfrmCambiaPassword());
    frmCarta = created(new TfrmCarta());
    frmCodFisc = created(new TfrmCodFisc());
    frmGuida = created(new TfrmGuida());
    frmIban = created(new TfrmIban());
    frmInfo = created(new TfrmInfo());
    frmPartitaIva = created(new TfrmPartitaIva());
    frmSplash = created(new TfrmSplash());
    frmBollettino = created(new TfrmBollettino());
    frmAllegaCartella = created(new TfrmAllegaCartella());
    frmStampaBol = created(new TfrmStampaBol());
    frmDaSaldare = created(new TfrmDaSaldare());
    frmTrovaBollettini = created(new TfrmTrovaBollettini());
    frmExpBollettini = created(new TfrmExpBollettini());
    frmVoci_Tariffa = created(new TfrmVoci_Tariffa());
    frmScadute = created(new TfrmScadute());
    frmEsecutori = created(new TfrmEsecutori());
    frmRicontatta = created(new TfrmRicontatta());
    frmTrovaEsecutori = created(new TfrmTrovaEsecutori());
    frmExpEsecutori = created(new TfrmExpEsecutori());
    frmMenuRiepCosti = created(new TfrmMenuRiepCosti());
    frmRiepCosti = created(new TfrmRiepCosti());
    ConnectPickRoutes();
}

} // namespace

void CreateApplicationWindows()
{
    createMainWindow();
    createOtherWindows();
}

void StartApplicationWindows()
{
    createMainWindow();
    ShowMainWindow();
    paintBeforeInput(frmPassword);
    createOtherWindows();
}

void ShowMainWindow()
{
    frmPassword->show();
}

void ShowStartWindow()
{
    if (frmAvvio)
        frmAvvio->showMaximized();
}

void DestroyApplicationWindows()
{
    delete frmRiepCosti;
    frmRiepCosti = nullptr;
    delete frmMenuRiepCosti;
    frmMenuRiepCosti = nullptr;
    delete frmExpEsecutori;
    frmExpEsecutori = nullptr;
    delete frmTrovaEsecutori;
    frmTrovaEsecutori = nullptr;
    delete frmRicontatta;
    frmRicontatta = nullptr;
    delete frmEsecutori;
    frmEsecutori = nullptr;
    delete frmScadute;
    frmScadute = nullptr;
    delete frmVoci_Tariffa;
    frmVoci_Tariffa = nullptr;
    delete frmExpBollettini;
    frmExpBollettini = nullptr;
    delete frmTrovaBollettini;
    frmTrovaBollettini = nullptr;
    delete frmDaSaldare;
    frmDaSaldare = nullptr;
    delete frmStampaBol;
    frmStampaBol = nullptr;
    delete frmAllegaCartella;
    frmAllegaCartella = nullptr;
    delete frmBollettino;
    frmBollettino = nullptr;
    delete frmSplash;
    frmSplash = nullptr;
    delete frmPartitaIva;
    frmPartitaIva = nullptr;
    delete frmInfo;
    frmInfo = nullptr;
    delete frmIban;
    frmIban = nullptr;
    delete frmGuida;
    frmGuida = nullptr;
    delete frmCodFisc;
    frmCodFisc = nullptr;
    delete frmCarta;
    frmCarta = nullptr;
    delete frmCambiaPassword;
    frmCambiaPassword = nullptr;
    delete frmAvvio;
    frmAvvio = nullptr;
    delete frmPassword;
    frmPassword = nullptr;
}

QStringList CreatedWindowNames()
{
    return gCreated;
}
