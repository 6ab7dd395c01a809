#include <QApplication>

#include "app/ApplicationSetup.h"
#include "app/Windows.h"

#include <clocale>
#include <string>

namespace {

// The standard dialogs write dates and sizes (the file dialog's list) in the system locale, which
// Qt reads once from the environment. Italian is put there for Qt to read while the application
// starts; the C library keeps the user's own settings, and the programs opened later (viewers,
// mail) get the environment back as it was.
class ItalianSystemLocale
{
public:
    ItalianSystemLocale() : m_hadAll(qEnvironmentVariableIsSet("LC_ALL")), m_all(qgetenv("LC_ALL"))
    {
        const char* own = std::setlocale(LC_ALL, "");
        m_libc = own ? own : "C";
        qputenv("LC_ALL", "it_IT.UTF-8");
    }
    // Once the application object exists.
    void settle()
    {
        QLocale::system(); // read now, kept for the whole run
        std::setlocale(LC_ALL, m_libc.c_str());
        if (m_hadAll)
            qputenv("LC_ALL", m_all);
        else
            qunsetenv("LC_ALL");
    }

private:
    bool m_hadAll;
    QByteArray m_all;
    std::string m_libc;
};

} // namespace

int main(int argc, char* argv[])
{
    ItalianSystemLocale systemLocale;
    QApplication app(argc, argv);
    systemLocale.settle();
    const ApplicationSetup setup(app);
    StartApplicationWindows();
    const int rc = app.exec();
    DestroyApplicationWindows();
    return rc;
}
