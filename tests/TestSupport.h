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

#include "ScopedHook.h"

// Every test runs in a temporary program folder, with a fixed clock and a pinned locale, its
// edits and buttons behaving as in the program and its picks going where the program sends them.
class TestEnvironment
{
public:
    explicit TestEnvironment(const QDate& today = QDate(2014, 6, 15))
        : m_folder(ProgramFolder::setOverride, m_dir.path()), m_today(Clock::setFixedToday, today)
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        DesktopControls::install();
        ConnectPickRoutes();
    }
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    QString folder() const { return ProgramFolder::path(); }
    QString file(const QString& name) const { return ProgramFolder::file(name); }

private:
    QTemporaryDir m_dir;
    // After the folder, so the real one is back before the folder goes.
    ScopedHook<QString> m_folder;
    ScopedHook<QDate> m_today;
};
