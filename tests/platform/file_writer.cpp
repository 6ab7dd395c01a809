// Writes a whole file by name as the program does, with no anonymous new files, as on a file
// system without them: "write" writes it `count` times, as a second copy of the program would;
// "killed" dies half-way through filling the new file, as a process killed by the user or the
// system.
#include <QCoreApplication>
#include <QFileDevice>

#include <csignal>
#include <cstdio>

#include "platform/SafeFile.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const QString path = args[1];
    const QByteArray content = args[2].toUtf8().repeated(4096);
    const int count = args[3].toInt();
    const bool killed = args[4] == QLatin1String("killed");
    SafeFile::setAnonymousTemporaries(false);
    for (int i = 0; i < count; ++i) {
        QString error;
        const bool written = SafeFile::write(
            path,
            [&](QIODevice& file) {
                if (!killed)
                    return file.write(content) == content.size();
                const QByteArray half = content.left(content.size() / 2);
                if (file.write(half) != half.size() || !static_cast<QFileDevice&>(file).flush())
                    return false;
                ::raise(SIGKILL);
                return false;
            },
            &error);
        if (!written) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
