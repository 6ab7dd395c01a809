/*
 * Builds the state each slip-editor test starts from: a fresh environment, a recorder that
 * captures dialogs in place of showing them, and the controls of the shared editor window, which
 * is shown again and made active. Helpers then open a year through its button, write archives of
 * fixed-size cards, read card n back by its offset and type text key by key. A test makes one
 * fixture; destroying it hides the editor again.
 */
#pragma once

#include <QApplication>
#include <QFile>
#include <QtTest>

#include "FormControls_Bollettino.h"
#include "TestSupport.h"
#include "app/Windows.h"
#include "platform/Dialogs.h"
#include "slips/Bollettino.h"
#include "slips/SchedaBollettino.h"
#include "ui_Bollettino.h"

// The slip editor shown, with a year opened, in a fresh program folder.
struct BollettinoFixture {
    TestEnvironment env;
    Dialogs::Recorder dialogs;
    Ui::TfrmBollettino ui = controlsOf(frmBollettino);

    BollettinoFixture()
    {
        // Hiding first means show() brings the editor up afresh even when an earlier test left it
        // visible.
        frmBollettino->hide();
        frmBollettino->show();
        QApplication::setActiveWindow(frmBollettino);
        // A failed activation only warns; tests that rely on focus then fail on their own checks.
        if (!QTest::qWaitForWindowActive(frmBollettino))
            qWarning("slip editor not active");
    }
    ~BollettinoFixture() { frmBollettino->hide(); }

    QString archive() const { return env.file(QStringLiteral("2014.bol")); }

    void openYear(const QString& year = QStringLiteral("2014"))
    {
        ui.txtAnno->setText(year);
        QTest::mouseClick(ui.btnApri, Qt::LeftButton);
    }

    // An archive of `count` cards whose payer is "CARD n".
    void writeCards(int count, const std::function<void(TSchedaBollettino&, int)>& fill = {})
    {
        QFile f(archive());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int n = 1; n <= count; ++n) {
            TSchedaBollettino s;
            s.setText(TSchedaBollettino::Esecutore, QStringLiteral("CARD %1").arg(n));
            if (fill)
                fill(s, n);
            f.write(s.bytes());
        }
    }

    TSchedaBollettino card(int number) const
    {
        QFile f(archive());
        TSchedaBollettino s;
        // Cards have a fixed size, so card n, counted from 1, starts at (n-1)*Size; if the file
        // cannot be opened or the seek fails, an empty card comes back.
        if (f.open(QIODevice::ReadOnly) && f.seek(qint64(number - 1) * TSchedaBollettino::Size))
            s.setBytes(f.read(TSchedaBollettino::Size));
        return s;
    }

    qint64 archiveSize() const { return QFileInfo(archive()).size(); }

    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Types key by key, accented letters included (keyClicks takes ASCII only).
    static void type(QWidget* w, const QString& text)
    {
        for (QChar ch : text) {
            // ASCII goes through keyClick; any other character is sent with its own text and its
            // upper-case code as the key.
            if (ch.unicode() < 128)
                QTest::keyClick(w, ch.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key(ch.toUpper().unicode()), QString(ch),
                                    Qt::NoModifier);
        }
    }
};
