#pragma once

#include <QDate>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "app/PickRoutes.h"
#include "platform/Clock.h"
#include "platform/DesktopControls.h"
#include "platform/FormatSettings.h"
#include "platform/ProgramFolder.h"

// Every test runs in a temporary program folder, with a fixed clock and a pinned locale, its
// edits and buttons behaving as in the program and its picks going where the program sends them.
class TestEnvironment
{
public:
    explicit TestEnvironment(const QDate& today = QDate(2014, 6, 15))
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        DesktopControls::install();
        ProgramFolder::setOverride(m_dir.path());
        Clock::setFixedToday(today);
        ConnectPickRoutes();
    }
    ~TestEnvironment()
    {
        ProgramFolder::setOverride(QString());
        Clock::setFixedToday(QDate());
    }
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    QString folder() const { return ProgramFolder::path(); }
    QString file(const QString& name) const { return ProgramFolder::file(name); }

private:
    QTemporaryDir m_dir;
};
