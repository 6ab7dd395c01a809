// Overwrites a card of an archive and is killed once the old card is in the journal:
// archive_killed_writer <path> <record size> journal|torn [<card>]. "journal" dies before the
// overwrite, "torn" after writing only the first half of the new card, as a kill in the middle
// of write() leaves it. The card is the first unless given (1-based); the new one is all 'N'.
#include <csignal>
#include <unistd.h>

#include "HelperMain.h"
#include "platform/RecordArchive.h"

int main(int argc, char* argv[])
{
    return Helper::run(argc, argv, 3, 4, [](const QStringList& args) {
        const QString path = args[0];
        const int size = args[1].toInt();
        const bool torn = args[2] == QLatin1String("torn");
        const int card = args.size() > 3 ? args[3].toInt() : 1;
        const QByteArray record(size, 'N');
        RecordArchive::setJournalWrittenHook([&](int fd, qint64 offset) {
            if (torn && ::pwrite(fd, record.constData(), size_t(size / 2), offset) != size / 2)
                ::_exit(3);
            ::raise(SIGKILL);
        });
        const bool ok = withArchive(
            path, size, [&](RecordArchive& a) { return a.seek(card - 1) && a.write(record); });
        return ok ? 0 : 1;
    });
}
