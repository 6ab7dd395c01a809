// Lays down the password file of a new installation unless the program folder has one.
#include <QCoreApplication>
#include <QTextStream>

#include "app/PasswordFile.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "uso: password_file <file delle password>\n";
        return 2;
    }
    if (!PasswordFile::install(args.at(1))) {
        err << "impossibile scrivere " << args.at(1) << '\n';
        return 1;
    }
    return 0;
}
