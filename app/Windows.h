#pragma once

#include <QStringList>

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

// Creates the 24 windows in their order; the first is the main window.
void CreateApplicationWindows();
// Shows the main window, the access password window: the only window visible at start.
void ShowMainWindow();
// Brings back the start window, maximized, when a working window closes (if it exists).
void ShowStartWindow();
// Frees them in reverse order (tests, and the end of the program).
void DestroyApplicationWindows();
// Object names of the windows in the order they were created.
QStringList CreatedWindowNames();
