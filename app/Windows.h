#pragma once

#include <QStringList>

#include <functional>
#include <span>

class QObject;
class QWidget;

// The application-wide windows, created once at start in a fixed order and reachable by name.
class TfrmPassword;
class TfrmAvvio;
class TfrmCambiaPassword;
class TfrmCarta;
class TfrmCodFisc;
class TfrmGuida;
class TfrmIban;
class TfrmInfo;
class TfrmPartitaIva;
class TfrmSplash;
class TfrmBollettino;
class TfrmAllegaCartella;
class TfrmStampaBol;
class TfrmDaSaldare;
class TfrmTrovaBollettini;
class TfrmExpBollettini;
class TfrmVoci_Tariffa;
class TfrmScadute;
class TfrmEsecutori;
class TfrmRicontatta;
class TfrmTrovaEsecutori;
class TfrmExpEsecutori;
class TfrmMenuRiepCosti;
class TfrmRiepCosti;

extern TfrmPassword* frmPassword;
extern TfrmAvvio* frmAvvio;
extern TfrmCambiaPassword* frmCambiaPassword;
extern TfrmCarta* frmCarta;
extern TfrmCodFisc* frmCodFisc;
extern TfrmGuida* frmGuida;
extern TfrmIban* frmIban;
extern TfrmInfo* frmInfo;
extern TfrmPartitaIva* frmPartitaIva;
extern TfrmSplash* frmSplash;
extern TfrmBollettino* frmBollettino;
extern TfrmAllegaCartella* frmAllegaCartella;
extern TfrmStampaBol* frmStampaBol;
extern TfrmDaSaldare* frmDaSaldare;
extern TfrmTrovaBollettini* frmTrovaBollettini;
extern TfrmExpBollettini* frmExpBollettini;
extern TfrmVoci_Tariffa* frmVoci_Tariffa;
extern TfrmScadute* frmScadute;
extern TfrmEsecutori* frmEsecutori;
extern TfrmRicontatta* frmRicontatta;
extern TfrmTrovaEsecutori* frmTrovaEsecutori;
extern TfrmExpEsecutori* frmExpEsecutori;
extern TfrmMenuRiepCosti* frmMenuRiepCosti;
extern TfrmRiepCosti* frmRiepCosti;

// One application-wide window: its instance, how a window of its class is made, and whether
// making one sets the process-wide date and decimal formats.
struct ApplicationWindow {
    const char* instanceName;
    bool setsFormats;
    QWidget* (*create)(QWidget* owner);
    // The instance by its typed name (frmAvvio ...), null while it does not exist.
    QWidget* (*instance)();
    void (*setInstance)(QWidget* window);
};

// The 24 windows in their creation order; destruction runs it backwards.
std::span<const ApplicationWindow> ApplicationWindows();

// Creates the 24 windows in their order; the first is the main window.
void CreateApplicationWindows();
// Shows the main window, the access password window: the only window visible at start.
void ShowMainWindow();
// The start of the program: creates the main window, shows it and lets it paint, then creates
// the other 23 in their order. Whatever the user does meanwhile waits until every window exists.
void StartApplicationWindows();
// Called first by a handler of the main window that reaches another window. Before every window
// exists (the first moments of the start) it keeps the handler to run again, queued, once they
// all do (unless `context` is gone by then) and returns true: the handler returns at once. Once
// they exist it returns false and the handler goes on.
bool WaitForApplicationWindows(QObject* context, std::function<void()> handler);
// Brings back the start window, maximized, when a working window closes (if it exists).
void ShowStartWindow();
// Frees them in reverse order (tests, and the end of the program).
void DestroyApplicationWindows();
// Object names of the windows in the order they were created.
QStringList CreatedWindowNames();
