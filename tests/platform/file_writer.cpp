// Writes a whole file by name as the program does: file_writer <path> <text> <count> <mode>
// writes <text> repeated 4096 times, <count> times over. Modes:
//   anonymous         as the program does, anonymous new files where the file system has them
//   write             with named new files, as on a file system without anonymous ones
//   killed            dies half-way through filling its new file, as a process killed by the
//                     user or the system
//   killed-unlocked   dies between creating its named new file and locking it
//   paused-unlocked   stops there until it is continued, then goes on
#include <QFileDevice>

#include <csignal>
#include <unistd.h>

#include "HelperMain.h"
#include "platform/SafeFile.h"

// Leak checking needs /proc, which a test hides from this program.
extern "C" const char* __lsan_default_options()
{
    return ::access("/proc/self", F_OK) == 0 ? "" : "detect_leaks=0";
}

int main(int argc, char* argv[])
{
    return Helper::run(argc, argv, 4, 4, [](const QStringList& args) {
        const QString path = args[0];
        const QByteArray content = args[1].toUtf8().repeated(4096);
        const QString mode = args[3];
        const bool killed = mode == QLatin1String("killed");
        SafeFile::setAnonymousTemporaries(mode == QLatin1String("anonymous"));
        if (mode.endsWith(QLatin1String("-unlocked"))) {
            const int signal = mode.startsWith(QLatin1String("killed")) ? SIGKILL : SIGSTOP;
            SafeFile::setNamedFileCreatedHook([signal] { ::raise(signal); });
        }
        return Helper::repeat(args[2].toInt(), [&](int, QString* error) {
            return SafeFile::write(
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
                error);
        });
    });
}
