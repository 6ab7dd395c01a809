// Overwrites the first record of an archive and is killed once the old record is in the journal:
// "journal" dies before the overwrite, "torn" after writing only the first half of the new
// record, as a kill in the middle of write() leaves it.
#include <QCoreApplication>

#include <csignal>
#include <unistd.h>

#include "platform/RecordArchive.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const QString path = args[1];
    const int size = args[2].toInt();
    const bool torn = args[3] == QLatin1String("torn");
    const QByteArray record(size, 'N');
    RecordArchive::setJournalWrittenHook([&](int fd, qint64 offset) {
        if (torn && ::pwrite(fd, record.constData(), size_t(size / 2), offset) != size / 2)
            ::_exit(3);
        ::raise(SIGKILL);
    });
    const bool ok =
        withArchive(path, size, [&](RecordArchive& a) { return a.seek(0) && a.write(record); });
    return ok ? 0 : 1;
}
