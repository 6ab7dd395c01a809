#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

// A print server of the test's own: a private cupsd with its own configuration folder under a
// temporary folder, listening on a free port of this machine only, whose queues write what they
// print into files there. A system print server, if one runs, is neither used nor touched: the
// test points libcups (and Qt through it) at this one with CUPS_SERVER before anything prints.
class PrintServer
{
public:
    PrintServer()
    {
        // cupsd, run as root, hands jobs to its filters as the user lp, who must reach the folder.
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther);
        for (const char* sub : {"spool/tmp", "cache", "state", "log", "out"})
            QDir(m_dir.path()).mkpath(QLatin1String(sub));
    }
    ~PrintServer() { stop(); }
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // Starts cupsd on a free port and sets CUPS_SERVER for this process and its children; false,
    // with the reason in why(), when it cannot start.
    bool start()
    {
        m_cupsd = QStandardPaths::findExecutable(
            QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (m_cupsd.isEmpty())
            return fail(QStringLiteral("cupsd is not installed (tools/setup.sh installs cups)"));
        // A port found free may be taken before cupsd binds it: another try on another port.
        for (int attempt = 0; attempt < 5; ++attempt) {
            m_port = freePort();
            if (m_port == 0)
                return fail(QStringLiteral("no free port on 127.0.0.1"));
            if (run())
                return true;
        }
        return false;
    }

    // Stops cupsd; the queues stay in its folder for the next start.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Starts it again on the same port, as after a restart of the machine's print service.
    bool restart() { return run(); }

    bool running() const { return m_process.state() == QProcess::Running; }
    QString why() const { return m_why; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    // Where the queue's printed jobs land: each job replaces the last.
    QString output(const QString& queue) const { return m_dir.filePath("out/" + queue + ".ps"); }
    QString log() const
    {
        QFile f(m_dir.filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(4000)) : QString();
    }

    // Adds a queue printing into its output file, with a driver ("drv:///..." model) or a PPD.
    bool addQueue(const QString& queue, const QString& model, const QString& ppd = QString())
    {
        QStringList args = {QStringLiteral("-p"), queue, QStringLiteral("-v"),
                            QStringLiteral("file://") + output(queue), QStringLiteral("-E")};
        args << (ppd.isEmpty() ? QStringLiteral("-m") : QStringLiteral("-P"))
             << (ppd.isEmpty() ? model : ppd);
        return admin(QStringLiteral("lpadmin"), args);
    }
    bool removeQueue(const QString& queue)
    {
        return admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
    }
    bool setDefault(const QString& queue)
    {
        return admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue});
    }
    bool reject(const QString& queue) { return admin(QStringLiteral("cupsreject"), {queue}); }
    // Paused: the queue takes jobs and holds them.
    bool pause(const QString& queue) { return admin(QStringLiteral("cupsdisable"), {queue}); }

    struct Job {
        int id;
        ipp_jstate_t state;
    };
    // Every job the queue was given, oldest first.
    static QList<Job> jobs(const QString& queue)
    {
        cups_job_t* list = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, queue.toUtf8().constData(), 0,
                                       CUPS_WHICHJOBS_ALL);
        QList<Job> out;
        for (int i = 0; i < count; ++i)
            out.append({list[i].id, list[i].state});
        cupsFreeJobs(count, list);
        std::sort(out.begin(), out.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
        return out;
    }
    // Waits until the queue's jobs are done; the state of the last one (0 when it has none).
    static int waitForJobs(const QString& queue, int timeoutMs = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const QList<Job> all = jobs(queue);
            const bool busy = std::any_of(all.begin(), all.end(), [](const Job& j) {
                return j.state == IPP_JSTATE_PENDING || j.state == IPP_JSTATE_PROCESSING;
            });
            if (!busy || clock.elapsed() > timeoutMs)
                return all.isEmpty() ? 0 : int(all.last().state);
            QThread::msleep(100);
        }
    }

private:
    static sockaddr_in local(quint16 port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        return address;
    }

    // A port of 127.0.0.1 nobody listens on now, as the system hands them out.
    static quint16 freePort()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = local(0);
        socklen_t length = sizeof address;
        quint16 port = 0;
        if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        if (s >= 0)
            ::close(s);
        return port;
    }

    static bool answers(quint16 port)
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = local(port);
        const bool connected = s >= 0 && ::connect(s, reinterpret_cast<const sockaddr*>(&address),
                                                   sizeof address) == 0;
        if (s >= 0)
            ::close(s);
        return connected;
    }

    bool fail(const QString& why)
    {
        m_why = why;
        return false;
    }

    bool writeConfiguration()
    {
        const QString root = m_dir.path();
        QFile conf(m_dir.filePath(QStringLiteral("cupsd.conf")));
        QFile files(m_dir.filePath(QStringLiteral("cups-files.conf")));
        if (!conf.open(QIODevice::WriteOnly) || !files.open(QIODevice::WriteOnly))
            return false;
        // Anyone on this machine may do anything: the server lives as long as the test.
        conf.write(QStringLiteral("Listen 127.0.0.1:%1\n"
                                  "LogLevel info\n"
                                  "Browsing No\n"
                                  "WebInterface No\n"
                                  "DefaultAuthType None\n"
                                  "PreserveJobHistory Yes\n"
                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                  "  </Limit>\n</Policy>\n")
                       .arg(m_port)
                       .toUtf8());
        // Every file it keeps or writes under the temporary folder; "file:" queues allowed.
        files.write(QStringLiteral("ServerRoot %1\n"
                                   "RequestRoot %1/spool\n"
                                   "TempDir %1/spool/tmp\n"
                                   "CacheDir %1/cache\n"
                                   "StateDir %1/state\n"
                                   "AccessLog %1/log/access_log\n"
                                   "ErrorLog %1/log/error_log\n"
                                   "PageLog %1/log/page_log\n"
                                   "Printcap %1/printcap\n"
                                   "FileDevice Yes\n")
                        .arg(root)
                        .toUtf8());
        return conf.error() == QFile::NoError && files.error() == QFile::NoError;
    }

    bool run()
    {
        stop();
        if (!writeConfiguration())
            return fail(QStringLiteral("cannot write the print server's configuration"));
        m_process.setProgram(m_cupsd);
        m_process.setArguments({QStringLiteral("-f"), QStringLiteral("-c"),
                                m_dir.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                                m_dir.filePath(QStringLiteral("cups-files.conf"))});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // Ends with the test even when the test is killed (a timeout): no server left behind.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return fail(QStringLiteral("cupsd does not start: ") + m_process.errorString());
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            if (m_process.state() != QProcess::Running)
                return fail(QStringLiteral("cupsd stopped: ") +
                            QString::fromLocal8Bit(m_process.readAll()) + log());
            if (answers(m_port)) {
                qputenv("CUPS_SERVER", address().toUtf8());
                return true;
            }
            QThread::msleep(100);
        }
        stop();
        return fail(QStringLiteral("cupsd does not answer on ") + address());
    }

    bool admin(const QString& command, const QStringList& args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(command, QStringList{QStringLiteral("-h"), address()} + args);
        const bool done =
            p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!done)
            m_why = command + u' ' + args.join(u' ') + QStringLiteral(": ") +
                    QString::fromLocal8Bit(p.readAll());
        return done;
    }

    QTemporaryDir m_dir;
    QString m_cupsd;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_why;
};
