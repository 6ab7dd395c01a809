// Saves cards in an archive, one operation each, as another workstation would:
// archive_appender <path> <record size> <count> <tag> [<card>] appends <count> cards filled with
// <tag>, each carrying its number in its first four bytes, or with <card> overwrites that card
// (1-based) <count> times. A count of 0 only opens the archive, as browsing it does.
#include "HelperMain.h"
#include "platform/RecordArchive.h"

int main(int argc, char* argv[])
{
    return Helper::run(argc, argv, 4, 5, [](const QStringList& args) {
        const QString path = args[0];
        const int size = args[1].toInt();
        const int count = args[2].toInt();
        const char tag = args[3].at(0).toLatin1();
        const int card = args.size() > 4 ? args[4].toInt() : 0;
        if (count == 0)
            return withArchive(path, size, [](RecordArchive&) { return true; }) ? 0 : 1;
        return Helper::repeat(count, [&](int, QString* error) {
            const bool saved = withArchive(path, size, [&](RecordArchive& a) {
                if (card > 0)
                    return a.seek(card - 1) && a.write(QByteArray(size, tag));
                // The card number is decided inside the locked operation.
                const int number = a.count() + 1;
                QByteArray record(size, tag);
                record.replace(0, 4, QByteArray::number(number).rightJustified(4, '0'));
                return a.seek(a.count()) && a.write(record);
            });
            if (!saved)
                *error = QStringLiteral("the archive could not be saved");
            return saved;
        });
    });
}
