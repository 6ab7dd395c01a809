// Appends `count` records to an archive, one operation each, as a second workstation would.
#include <QCoreApplication>

#include "platform/RecordArchive.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const QString path = args[1];
    const int size = args[2].toInt();
    const int count = args[3].toInt();
    const char tag = args[4].at(0).toLatin1();
    for (int i = 0; i < count; ++i) {
        const bool ok = withArchive(path, size, [&](RecordArchive& a) {
            // The card number is decided inside the locked operation.
            const int number = a.count() + 1;
            QByteArray record(size, tag);
            record.replace(0, 4, QByteArray::number(number).rightJustified(4, '0'));
            return a.seek(a.count()) && a.write(record);
        });
        if (!ok)
            return 1;
    }
    return 0;
}
