#include "platform/PrintSystem.h"

#include <QFile>

#include <cups/cups.h>

#include <cstring>
#include <vector>

namespace PrintSystem {

namespace {

// Why the print system did not take a job. libcups does not always say (a deleted queue and a
// scheduler that is not running both come back as an internal error), so the scheduler and the
// queue are asked in turn.
Refusal whyRefused(const QString& queue, ipp_status_t status)
{
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return Refusal::NotAccepting;
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                5000, nullptr);
    if (!http)
        return Refusal::NoService;
    Refusal refusal = Refusal::Other;
    cups_dest_t* dest = cupsGetNamedDest(http, queue.toLocal8Bit().constData(), nullptr);
    if (!dest) {
        refusal = cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? Refusal::NoService
                                                                          : Refusal::NoSuchQueue;
    } else {
        const char* accepting =
            cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        if (accepting && std::strcmp(accepting, "true") != 0)
            refusal = Refusal::NotAccepting;
        cupsFreeDests(1, dest);
    }
    httpClose(http);
    return refusal;
}

} // namespace

Submission submit(const QString& queue, const QString& file, const QString& title,
                  const Options& options)
{
    std::vector<cups_option_t> list;
    list.reserve(size_t(options.size()));
    for (const auto& [name, value] : options)
        list.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.toLocal8Bit().constData(),
                                   QFile::encodeName(file).constData(), title.toUtf8().constData(),
                                   int(list.size()), list.empty() ? nullptr : list.data());
    if (job > 0)
        return {job, Refusal::None, {}};
    Submission refused;
    refused.reason = QString::fromUtf8(cupsLastErrorString());
    refused.refusal = whyRefused(queue, cupsLastError());
    return refused;
}

} // namespace PrintSystem
