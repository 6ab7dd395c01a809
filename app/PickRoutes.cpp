/*
 * Routes each pick made in a shared picker to the editor that asked for it. Each pick hub is keyed
 * by caller tag, and each taker forwards to an application-wide window instance. Windows.cpp runs
 * this once every window exists, from windowsCreated.
 */
#include "app/PickRoutes.h"

#include "app/Windows.h"
#include "common/CallerTags.h"
#include "common/PickRoute.h"
#include "payers/Esecutori.h"
#include "payers/PayerPick.h"
#include "slips/Bollettino.h"
#include "slips/MenuRiepCosti.h"

void ConnectPickRoutes()
{
    // Each taker looks the editor up when the pick comes, so it reaches the instance alive then.
    TariffCodePicks.connect(CallerTag::SlipEditor, [](const QString& code) {
        if (frmBollettino)
            frmBollettino->pickTariffCode(code);
    });
    TariffCodePicks.connect(CallerTag::PayerEditor, [](const QString& code) {
        if (frmEsecutori)
            frmEsecutori->pickTariffCode(code);
    });

    // Files and descriptions travel as two lists and reach the editor unchanged.
    AttachmentPicks.connect(CallerTag::SlipEditor, [](const Attachments::Paths& files,
                                                      const Attachments::Paths& descriptions) {
        if (frmBollettino)
            frmBollettino->applyAttachments(files, descriptions);
    });
    AttachmentPicks.connect(CallerTag::PayerEditor, [](const Attachments::Paths& files,
                                                       const Attachments::Paths& descriptions) {
        if (frmEsecutori)
            frmEsecutori->applyAttachments(files, descriptions);
    });

    // Only the payer editor uses the card number; the other two takers turn the card into a picked
    // payer and drop the number.
    PayerPicks.connect(CallerTag::PayerEditor, [](const TSchedaEsecutore& card, int number) {
        if (frmEsecutori)
            frmEsecutori->loadCard(card, number);
    });
    PayerPicks.connect(CallerTag::SlipEditor, [](const TSchedaEsecutore& card, int) {
        if (frmBollettino)
            frmBollettino->pickPayer(PickedPayerOf(card));
    });
    PayerPicks.connect(CallerTag::PaymentsSummary, [](const TSchedaEsecutore& card, int) {
        if (frmMenuRiepCosti)
            frmMenuRiepCosti->pickPayer(PickedPayerOf(card));
    });
}
