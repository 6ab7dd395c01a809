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
#include "slips/ExpBollettini.h"
#include "slips/MenuRiepCosti.h"
#include "slips/RiepCosti.h"
#include "slips/SlipList.h"
#include "slips/StampaBol.h"
#include "slips/TrovaBollettini.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <iterator>
#include <utility>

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

template <typename T, T*& Instance>
constexpr ApplicationWindow windowOf(const char* instanceName, bool setsFormats)
{
    return {instanceName, setsFormats, [](QWidget* owner) -> QWidget* { return new T(owner); },
            []() -> QWidget* { return Instance; },
            [](QWidget* window) { Instance = static_cast<T*>(window); }};
}

constexpr ApplicationWindow AllWindows[] = {
    windowOf<TfrmPassword, frmPassword>("frmPassword", false),
    windowOf<TfrmAvvio, frmAvvio>("frmAvvio", true),
    windowOf<TfrmCambiaPassword, frmCambiaPassword>("frmCambiaPassword", false),
    windowOf<TfrmCarta, frmCarta>("frmCarta", true),
    windowOf<TfrmCodFisc, frmCodFisc>("frmCodFisc", true),
    windowOf<TfrmGuida, frmGuida>("frmGuida", false),
    windowOf<TfrmIban, frmIban>("frmIban", true),
    windowOf<TfrmInfo, frmInfo>("frmInfo", false),
    windowOf<TfrmPartitaIva, frmPartitaIva>("frmPartitaIva", true),
    windowOf<TfrmSplash, frmSplash>("frmSplash", false),
    windowOf<TfrmBollettino, frmBollettino>("frmBollettino", true),
    windowOf<TfrmAllegaCartella, frmAllegaCartella>("frmAllegaCartella", false),
    windowOf<TfrmStampaBol, frmStampaBol>("frmStampaBol", false),
    windowOf<TfrmDaSaldare, frmDaSaldare>("frmDaSaldare", true),
    windowOf<TfrmTrovaBollettini, frmTrovaBollettini>("frmTrovaBollettini", true),
    windowOf<TfrmExpBollettini, frmExpBollettini>("frmExpBollettini", false),
    windowOf<TfrmVoci_Tariffa, frmVoci_Tariffa>("frmVoci_Tariffa", true),
    windowOf<TfrmScadute, frmScadute>("frmScadute", true),
    windowOf<TfrmEsecutori, frmEsecutori>("frmEsecutori", true),
    windowOf<TfrmRicontatta, frmRicontatta>("frmRicontatta", true),
    windowOf<TfrmTrovaEsecutori, frmTrovaEsecutori>("frmTrovaEsecutori", true),
    windowOf<TfrmExpEsecutori, frmExpEsecutori>("frmExpEsecutori", false),
    windowOf<TfrmMenuRiepCosti, frmMenuRiepCosti>("frmMenuRiepCosti", true),
    windowOf<TfrmRiepCosti, frmRiepCosti>("frmRiepCosti", true),
};
static_assert(std::size(AllWindows) == 24);

QStringList gCreated;

// Handlers of the main window that came before the other windows existed.
struct Waiting {
    QPointer<QObject> context;
    std::function<void()> handler;
};
QList<Waiting> gWaiting;

void create(const ApplicationWindow& window)
{
    QWidget* made = window.create(nullptr);
    window.setInstance(made);
    gCreated << made->objectName();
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
    create(AllWindows[0]);
}

bool ApplicationWindowsExist()
{
    // The last one made exists.
    return std::rbegin(AllWindows)->instance() != nullptr;
}

// Once every window exists: what connects the windows to one another belongs here.
void windowsCreated()
{
    ConnectPickRoutes();
    // What was asked of the main window before runs now, in order, queued for the program's
    // event loop: inside the start-up's wait for the first paint an exit request would end only
    // that wait.
    for (Waiting& waiting : std::exchange(gWaiting, {})) {
        if (waiting.context)
            QMetaObject::invokeMethod(waiting.context, std::move(waiting.handler),
                                      Qt::QueuedConnection);
    }
}

void createOtherWindows()
{
    for (const ApplicationWindow& window : std::span(AllWindows).subspan(1))
        create(window);
    windowsCreated();
}

} // namespace

std::span<const ApplicationWindow> ApplicationWindows()
{
    return AllWindows;
}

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

bool WaitForApplicationWindows(QObject* context, std::function<void()> handler)
{
    if (ApplicationWindowsExist())
        return false;
    gWaiting.append({context, std::move(handler)});
    return true;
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
    gWaiting.clear();
    for (auto window = std::rbegin(AllWindows); window != std::rend(AllWindows); ++window) {
        // Hidden first: a focused edit is left while its window is still whole, not from
        // inside the window's destructor, where its exit handler would run on a dead form.
        QWidget* instance = window->instance();
        if (instance)
            instance->hide();
        delete instance;
        window->setInstance(nullptr);
    }
}

QStringList CreatedWindowNames()
{
    return gCreated;
}
