/*
 * Builds the program's help topics, in Italian, as a title and a list of paragraphs each, and
 * all() gathers them in the order the guide shows them. Paragraphs that several topics repeat are
 * functions in the unnamed namespace, one string each, so the welcome topic and the specific
 * topics say them word for word alike. Each paragraph is one string. One that opens with a bullet
 * and a space is a list row, which the PDF writer lays out with a hanging indent. The tariff lines
 * and the first-access password come from TariffTable and DefaultPassword instead of being written
 * out here.
 */
#include "help/GuideTopics.h"

#include "help/DefaultPassword.h"
#include "help/TariffTable.h"

namespace {

// Paragraphs that more than one topic shows.
QString stampaMargini()
{
    // The printing-margins paragraph, shared by avvio and bollettino. It says a margin setup is
    // offered when the printer's defaults do not match, and how to load the form in the tray.
    return QStringLiteral(
        "In fase di stampa del bollettino postale, il programma mette a disposizione un semplice "
        "ambiente per l'impostazione dei margini di stampa da utilizzarsi nel caso in cui i valori "
        "di partenza non coincidano con quelli richiesti dalla propria stampante. Il bollettino va "
        "inserito nella stampante restringendo adeguatamente le alette del vassoio normalmente "
        "utilizzato per i fogli A4 o di altro formato.");
}

QString saldato()
{
    // Paying a bulletin: tick Saldato and press Salva, while Da saldare and Scaduti list the
    // unpaid and the overdue unpaid ones. Shared by avvio and bollettino, it names those buttons
    // by their labels.
    return QStringLiteral(
        "Quando il contribuente ha provveduto ad effettuare il pagamento, bisogna richiamare la "
        "scheda del bollettino, mettere il segno di spunta sulla casella Saldato e premere Salva. "
        "Per visualizzare l'elenco di tutti i bollettini non ancora saldati (indipendentemente "
        "dalla data di scadenza), è necessario fare clic sul pulsante Da saldare. Il pulsante "
        "Scaduti consente, invece, di ottenere il riepilogo dei bollettini scaduti e non ancora "
        "saldati.");
}

QString trovaBollettini()
{
    // Searching the bulletins with Trova, with several filters at once, each matching one or more
    // consecutive words of a text field. Shared by avvio and bollettino.
    return QStringLiteral(
        "Per cercare un bollettino in archivio bisogna servirsi del pulsante Trova. E' possibile "
        "utilizzare più filtri di ricerca contemporaneamente indicando una o più parole "
        "consecutive contenute nei campi di testo. Ciò consente, ad esempio, di ottenere il "
        "riepilogo di tutti i bollettini che scadono in una certa data oppure di tutti i pagatori "
        "a cui è abbinato lo stesso codice tariffa.");
}

QString anagrafica()
{
    // The first of the payer-register paragraphs shared by avvio and esecutori. It presents the
    // register as a data source for filling bulletins and as an address book with e-mail and
    // checks on tax code, VAT number, card number and IBAN.
    return QStringLiteral(
        "L'applicazione Anagrafica Esecutori è utile per velocizzare la compilazione automatica "
        "dei bollettini postali grazie alla possibilità di importare i dati, ma può essere usata "
        "anche come una completa rubrica elettronica dotata di funzioni avanzate quali l'invio di "
        "e-mail al contribuente, il controllo della validità del codice fiscale, della partita "
        "IVA, del numero di carta di credito e del codice IBAN.");
}

QString datiAnagrafici()
{
    // The fields a payer's card holds, as one running list in a sentence and not as bullet rows.
    // Shared by avvio and esecutori.
    return QStringLiteral(
        "Nell'archivio anagrafico è possibile annotare cognome, nome, data e luogo di nascita del "
        "pagatore, l'indirizzo di residenza, la categoria di appartenenza, i recapiti telefonici "
        "di casa, ufficio, cellulare e fax, l'indirizzo e-mail, il recapito preferenziale dove il "
        "contribuente desidera essere contattato, il codice fiscale, il numero di partita IVA, il "
        "numero di carta di credito con relativa data di scadenza e l'IBAN bancario.");
}

QString documentoNote()
{
    // The identity document, the tariff code carried onto the bulletin, and the free Note field.
    // Shared by avvio and esecutori.
    return QStringLiteral("La scheda dell'esecutore consente, inoltre, di registrare gli estremi "
                          "di un documento di identità e il codice tariffa da riportare nel "
                          "bollettino postale. Il campo Note può essere sfruttato per memorizzare "
                          "ulteriori informazioni di qualsiasi genere relative al contribuente.");
}

QString ricontattare()
{
    // The pending-questions field and the Da ricontattare box, whose ticked cards the button of
    // the same name lists. Shared by avvio and esecutori.
    return QStringLiteral(
        "Se esistono importanti questioni in sospeso con il pagatore, è possibile prenderne nota "
        "nel relativo campo di testo. Mettendo il segno di spunta sulla casella Da ricontattare, "
        "si inserisce la scheda in un elenco contenente tutti i contribuenti con questioni in "
        "sospeso che vogliono essere richiamati, ad esempio, nel momento in cui il problema è "
        "stato risolto o quando ci sono novità. Per visualizzare tale elenco, basta fare clic sul "
        "pulsante Da ricontattare.");
}

QString duplicaEsecutore()
{
    // Duplicating a payer's card with Duplica when the same person pays with a different purpose
    // or tariff code, then saving the copy. Shared by avvio and esecutori.
    return QStringLiteral(
        "Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede relative allo "
        "stesso contribuente perché, ad esempio, lo stesso effettua più pagamenti con causale e "
        "codice tariffa differenti. In questo modo, si potrà richiamare in maniera opportuna la "
        "scheda relativa al pagamento da effettuare in fase di compilazione del bollettino. Per "
        "duplicare la scheda di un esecutore, basta visualizzare quella già registrata in "
        "archivio, fare clic sul pulsante Duplica, inserire i nuovi dati e premere Salva.");
}

QString trovaEsecutori()
{
    // Searching the payers with one or more filters, for example by tariff code or a word in Note.
    // Shared by avvio and esecutori.
    return QStringLiteral(
        "Per trovare le schede dei pagatori in archivio è possibile utilizzare uno o più filtri di "
        "ricerca contemporaneamente. Ad esempio, si può ottenere l'elenco di tutti gli esecutori a "
        "cui è stato abbinato un certo codice tariffa, oppure di quelli che hanno determinate "
        "questioni in sospeso e per i quali è stata registrata una certa parola o espressione "
        "distintiva nel campo Note.");
}

QString allegaFile()
{
    // Up to three attachments per payer, each with a description field and an Apri button. Shared
    // by avvio and esecutori.
    return QStringLiteral(
        "La funzione Allega file consente di abbinare alla scheda di ciascun contribuente fino a "
        "tre file di qualsiasi genere che potrebbero contenere, ad esempio, la copia digitale del "
        "documento di riconoscimento. Il contenuto di ogni allegato può essere descritto "
        "nell'apposito campo di testo e il file può essere aperto in qualsiasi momento premendo il "
        "pulsante Apri.");
}

QString controlli()
{
    // The check buttons, and the e-mail button that opens the computer's mail program with the
    // address filled in. Shared by avvio and esecutori, it is the last of that shared run.
    return QStringLiteral(
        "Appositi pulsanti consentono di controllare la validità del codice fiscale del "
        "contribuente, del numero di carta di credito, dell'IBAN bancario e del numero di partita "
        "IVA. Se il numero di partita IVA è esatto, il software indicherà quale Ufficio "
        "provinciale lo ha rilasciato. Il campo E-mail è affiancato da un pulsante che permette di "
        "lanciare l'applicazione presente sul proprio computer per la gestione della posta "
        "elettronica compilando in automatico la casella dell'indirizzo del destinatario.");
}

} // namespace

namespace GuideTopics {

// The welcome topic: an overview that repeats most of the shared paragraphs and adds text found
// only here.
GuideTopic avvio()
{
    QStringList paragraphs;
    paragraphs << QStringLiteral(
        "Quorvida è un software facile e intuitivo studiato per compilare e stampare i bollettini "
        "postali TD 451 utilizzati in tutta Italia per il pagamento delle Tasse sulle Concessioni "
        "Governative sul C/C n. 8003 intestato all'Agenzia delle Entrate (Centro Operativo di "
        "Pescara che ha giurisdizione sull'intero territorio nazionale). La compilazione dei "
        "bollettini è facilitata dalla possibilità di importare i dati dall'archivio degli "
        "esecutori, in cui sono memorizzate le informazioni degli utenti che eseguono i "
        "versamenti. Il programma dispone, inoltre, di un ambiente di lavoro che consente di "
        "visualizzare e stampare il riepilogo dei pagamenti effettuati in un qualsiasi intervallo "
        "di tempo da tutti i contribuenti in archivio o da un singolo esecutore, calcolando in "
        "automatico il totale degli importi versati.");
    paragraphs << QStringLiteral(
        "Come è noto, i bollettini postali TD 451, reperibili presso qualsiasi ufficio postale, "
        "devono essere utilizzati per versare sul conto corrente n. 8003 le Tasse sulle "
        "Concessioni Governative previste per le autorizzazioni nei seguenti campi: 1) Pubblica "
        "Sicurezza per armi, esplosivi e gas tossici; 2) Pubblica Sicurezza per altre "
        "autorizzazioni di Polizia; 3) Commercio, Industria e Agricoltura; 4) Professioni, Arti e "
        "Mestieri; 5) Radio, Cinema e Stampa; 6) altri atti.");
    paragraphs << QStringLiteral(
        "I codici delle voci di tariffa da riportare nel bollettini sono i seguenti:");
    // Each tariff line becomes its own paragraph after the same bullet and space as the PDF
    // writer's kBullet. The prefix has to match that one exactly for startsWith to treat the row
    // as a list row. Otherwise it is drawn as justified text.
    for (const QString& line : TariffTable::lines())
        paragraphs << QStringLiteral("\u2022 ") + line;
    paragraphs << stampaMargini();
    // A shorter version of bollettino's annual-archive paragraph, without its sentence on editing
    // an existing card. That difference is why the two are written out separately instead of
    // shared.
    paragraphs << QStringLiteral(
        "I bollettini postali sono salvati in archivi annuali, per cui bisogna, per prima cosa, "
        "indicare un anno solare e premere il pulsante Apri. Una volta entrati nella schermata per "
        "la compilazione del bollettino, occorre fare clic su Nuovo, compilare i campi di testo "
        "sul momento o importando i dati dall'archivio degli esecutori e premere Salva. Per "
        "duplicare un bollettino archiviato precedentemente, basta visualizzarlo nella finestra di "
        "lavoro e premere il pulsante Duplica.");
    // From here the shared paragraphs follow in the same order that bollettino and esecutori use
    // them.
    paragraphs << saldato();
    paragraphs << trovaBollettini();
    paragraphs << anagrafica();
    paragraphs << datiAnagrafici();
    paragraphs << documentoNote();
    paragraphs << ricontattare();
    paragraphs << duplicaEsecutore();
    paragraphs << trovaEsecutori();
    paragraphs << allegaFile();
    paragraphs << controlli();
    // This paragraph and the next repeat riepCosti's text. riepCosti splits the same words into
    // four paragraphs, and here they are two, so a change to one has to be copied by hand to the
    // other.
    paragraphs << QStringLiteral(
        "La schermata Riepilogo versamenti consente di ottenere un estratto conto dei pagamenti "
        "effettuati in un qualsiasi intervallo di tempo utilizzando il nome dell'esecutore e/o il "
        "suo codice fiscale come filtri di ricerca.");
    paragraphs << QStringLiteral(
        "Per ottenere il riepilogo dei versamenti eseguiti in un certo intervallo di tempo è "
        "sufficiente fare clic sulla relativa scritta nella schermata di avvio del programma, "
        "indicare il nome dell'esecutore e il suo codice fiscale unitamente alla data di inizio e "
        "a quella di fine intervallo e premere il pulsante Visualizza riepilogo. L'estratto conto "
        "che si ottiene visualizza un elenco di tutti i pagamenti effettuati nel periodo "
        "specificato, riportando per ogni versamento la data di scadenza, l'importo versato, il "
        "nome dell'esecutore, il suo codice fiscale, il Comune di residenza, il codice tariffa e "
        "le eventuali annotazioni abbinate. Per ottenere il riepilogo di tutti i versamenti "
        "effettuati da tutti i pagatori, basta lasciare in bianco i relativi campi di ricerca. Il "
        "riepilogo dei versamenti visualizzato può essere stampato su carta facendo clic "
        "sull'apposito pulsante.");
    paragraphs << QStringLiteral(
        "Il software può essere utilizzato anche in una rete locale se si ha necessità di "
        "condividere gli archivi fra più postazioni di lavoro.");
    paragraphs << QStringLiteral("Gli archivi degli esecutori e dei bollettini possono essere "
                                 "esportati in un file di Microsoft Excel e questo consente di "
                                 "fornire i dati anche agli utenti che non usano Quorvida.");
    // The password comes from DefaultPassword, so the help always names the same one that is laid
    // down with the installation. It is shown between double quotes, which the text tells the user
    // not to type.
    paragraphs << QStringLiteral(
                      "L'accesso al software è protetto da una password aggiornabile dall'utente "
                      "che può essere cambiata tutte le volte che si desidera. Per il primo "
                      "accesso al programma, bisogna utilizzare la parola chiave") +
                      QStringLiteral(" \"") + DefaultPassword::value() + QStringLiteral("\" ") +
                      QStringLiteral("(scritta senza le virgolette).");
    paragraphs << QStringLiteral(
        "Quorvida può essere utilizzato anche su chiavetta USB. A tal fine, basta copiare la "
        "cartella del programma su pen-drive e fare doppio clic sull'icona dell'applicazione per "
        "eseguirla. La copia della cartella su dispositivo esterno è anche il metodo più veloce "
        "per effettuare il backup di tutti gli archivi.");
    paragraphs << QStringLiteral(
        "Quorvida è quindi il programma ideale per gli enti e le associazioni che hanno bisogno di "
        "gestire i versamenti delle Tasse sulle Concessioni Governative da parte dei propri "
        "iscritti e vogliono avvalersi del proprio computer per compilare e stampare in pochi "
        "secondi i bollettini di conto corrente postale tenendo traccia di tutti i pagamenti "
        "effettuati. L'utente resterà piacevolmente sorpreso nel constatare come il software "
        "richieda tempi di apprendimento praticamente nulli.");
    // Every topic title here ends with a full stop. The PDF draws it in the title style, and the
    // dialog puts it in lblTitolo.
    return {QStringLiteral("Uno sguardo a Quorvida."), paragraphs};
}

GuideTopic bollettino()
{
    // The bulletin topic: its own introduction, the shared margins, payment and search paragraphs,
    // and an annual-archive paragraph that also covers editing an existing card.
    return {QStringLiteral("Compilazione e stampa dei bollettini postali."),
            {
                QStringLiteral("L'applicazione Zereza Rezevevuda consente di compilare, stampare e "
                               "archiviare i bollettini postali TD 451 utilizzati in tutta Italia "
                               "per il pagamento delle Tasse sulle Concessioni Governative sul C/C "
                               "n. 8003 intestato all'Agenzia delle Entrate (Centro Operativo di "
                               "Pescara che ha giurisdizione sull'intero territorio nazionale)."),
                stampaMargini(),
                QStringLiteral(
                    "I bollettini postali sono salvati in archivi annuali, per cui bisogna, per "
                    "prima cosa, indicare un anno solare e premere il pulsante Apri. Una volta "
                    "entrati nella schermata per la compilazione del bollettino, occorre fare clic "
                    "su Nuovo, compilare i campi di testo sul momento o importando i dati "
                    "dall'archivio degli esecutori e premere Salva. Per modificare una scheda "
                    "esistente, bisogna visualizzarla nella schermata di lavoro usando le frecce "
                    "di scorrimento dei record o la funzione di ricerca, apportare le modifiche "
                    "desiderate e premere Salva. Per duplicare un bollettino archiviato "
                    "precedentemente, basta visualizzarlo nella finestra di lavoro, premere il "
                    "pulsante Duplica, apportare le modifiche e premere Salva."),
                saldato(),
                trovaBollettini(),
                QStringLiteral("Ciascun archivio annuale dei bollettini può essere esportato in un "
                               "file di Microsoft Excel."),
            }};
}

GuideTopic esecutori()
{
    // The payer-register topic: the shared paragraphs in avvio's order, with its own paragraph on
    // adding, editing and clearing a card after documentoNote, and a closing one on printing and
    // export.
    return {QStringLiteral("Applicazione Anagrafica Esecutori."),
            {
                anagrafica(),
                datiAnagrafici(),
                documentoNote(),
                QStringLiteral(
                    "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, "
                    "compilare i campi di testo che interessano e premere il pulsante Salva. Per "
                    "modificare una scheda esistente, bisogna visualizzarla nella schermata di "
                    "lavoro usando le frecce di scorrimento dei record o la funzione di ricerca, "
                    "apportare le modifiche desiderate e premere Salva. Per cancellare i dati di "
                    "una scheda archiviata precedentemente, bisogna fare clic sul pulsante "
                    "Cancella dopo averla visualizzata nella schermata di lavoro. Fatto ciò, è "
                    "possibile utilizzare la scheda vuota per inserire nuovi dati."),
                ricontattare(),
                duplicaEsecutore(),
                trovaEsecutori(),
                allegaFile(),
                controlli(),
                QStringLiteral("La scheda di ogni singolo esecutore può essere stampata su carta o "
                               "salvata in un file PDF, mentre l'intero archivio può essere "
                               "esportato in un file di Microsoft Excel."),
            }};
}

namespace {

// What the two spreadsheet exports say alike after their first paragraph.
QStringList exportSteps()
{
    // The two steps both export topics add after their first paragraph: click the spreadsheet
    // icon, answer the question to open the file, then save it under any name.
    return {
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare "
                       "clic sull'icona di Excel. Questa operazione crea in tempo reale un file in"
                       " formato .XLS contenente le schede in archivio, che potrà essere aperto "
                       "immediatamente rispondendo affermativamente al messaggio di domanda che "
                       "appare."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                       "assegnandogli un nome qualsiasi."),
    };
}

} // namespace

GuideTopic expBollettini()
{
    // The explicit QStringList is what lets + join the lead paragraph to the shared steps, since a
    // braced list on its own cannot be an operand.
    return {QStringLiteral("Esportazione archivio annuale versamenti in Microsoft Excel."),
            QStringList{QStringLiteral(
                "Il pulsante Esporta archivio consente di esportare tutti i versamenti "
                "registrati in un anno solare in un foglio di lavoro di Microsoft Excel, che "
                "potrà essere aperto con qualsiasi software in grado di gestire i file in "
                "formato .XLS (ad esempio, Open Office o Microsoft Office).")} +
                exportSteps()};
}

GuideTopic expEsecutori()
{
    // Built like expBollettini: one lead paragraph of its own, followed by exportSteps().
    return {QStringLiteral("Esportazione archivio Esecutori in Microsoft Excel."),
            QStringList{QStringLiteral(
                "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti "
                "gli Esecutori in un foglio di lavoro di Microsoft Excel, che potrà essere "
                "aperto con qualsiasi software in grado di gestire i file in formato .XLS (ad "
                "esempio, Open Office o Microsoft Office).")} +
                exportSteps()};
}

GuideTopic riepCosti()
{
    // The summary topic, in four paragraphs. avvio carries the same words in two.
    return {
        QStringLiteral("Riepilogo versamenti."),
        {
            QStringLiteral(
                "La schermata Riepilogo versamenti consente di ottenere un estratto conto dei "
                "pagamenti effettuati in un qualsiasi intervallo di tempo utilizzando il nome "
                "dell'esecutore e/o il suo codice fiscale come filtri di ricerca."),
            QStringLiteral(
                "Per ottenere il riepilogo dei versamenti eseguiti in un certo intervallo di "
                "tempo è sufficiente fare clic sulla relativa scritta nella schermata di avvio "
                "del programma, indicare il nome dell'esecutore e il suo codice fiscale "
                "unitamente alla data di inizio e a quella di fine intervallo e premere il "
                "pulsante Visualizza riepilogo."),
            QStringLiteral(
                "L'estratto conto che si ottiene visualizza un elenco di tutti i pagamenti "
                "effettuati nel periodo specificato, riportando per ogni versamento la data di "
                "scadenza, l'importo versato, il nome dell'esecutore, il suo codice fiscale, il "
                "Comune di residenza, il codice tariffa e le eventuali annotazioni abbinate."),
            QStringLiteral(
                "Per ottenere il riepilogo di tutti i versamenti effettuati da tutti i "
                "pagatori, basta lasciare in bianco i relativi campi di ricerca. Il riepilogo "
                "dei versamenti visualizzato può essere stampato su carta facendo clic "
                "sull'apposito pulsante."),
        }};
}

QList<GuideTopic> all()
{
    // The order the guide uses. In the PDF, each topic starts on a new numbered page after the
    // title page, with avvio first.
    return {avvio(), bollettino(), esecutori(), expBollettini(), expEsecutori(), riepCosti()};
}

} // namespace GuideTopics
