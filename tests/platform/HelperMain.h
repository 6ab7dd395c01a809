#pragma once

// What the helper programs of the tests share: each stands for another copy of the program,
// run in a process of its own (another clerk's, or one that is killed), and repeats one
// operation on a file as that copy would. It exits 0 when every run succeeded, 1 at the first
// that failed, with the reason on standard error, and 2 when its arguments are wrong.

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <functional>

namespace Helper {

// Runs `main` on the arguments after the program's name when there are `least` to `most` of
// them; exits 2 otherwise.
inline int run(int argc, char* argv[], qsizetype least, qsizetype most,
               const std::function<int(const QStringList&)>& main)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < least || args.size() > most)
        return 2;
    return main(args);
}

// Runs `operation` `count` times, the `error` it leaves behind on standard error at a failure.
inline int repeat(int count, const std::function<bool(int run, QString* error)>& operation)
{
    for (int i = 0; i < count; ++i) {
        QString error;
        if (!operation(i, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}

} // namespace Helper
