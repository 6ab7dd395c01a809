#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Drives the system print dialog itself, by the names of its controls, as a clerk does: once it
// shows, chooses a printer or the PDF file output, may pick a paper in the printer's properties
// (Proprietà), reads the "Carta:" line and presses Stampa, or Annulla.
class RealPrintDialog
{
public:
    struct Script {
        QString printer;   // the queue to choose; empty: the PDF file output
        QString file;      // the PDF file, for the file output
        QString pick;      // the paper to pick in the printer's properties, as listed there
        bool print = true; // Stampa, else Annulla
        std::function<void()> beforeStampa; // what happens while the dialog is open
    };

    explicit RealPrintDialog(Script script) : m_script(std::move(script))
    {
        // Polled: the dialog and the properties window are modal, each in a loop of its own.
        QObject::connect(&m_poll, &QTimer::timeout, [this] { step(); });
        m_poll.start(20);
    }

    // How often the dialog was shown, the "Carta:" line as it opened and when Stampa or Annulla
    // was pressed, and the printers and file output it offered.
    int shown() const { return m_shown; }
    QString lineAtOpen() const { return m_lineAtOpen; }
    QString line() const { return m_line; }
    QStringList destinations() const { return m_destinations; }
    bool picked() const { return m_picked; }

private:
    static QString lineOf(const QDialog* dialog)
    {
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblCarta"));
        return label ? label->text() : QString();
    }

    static void press(QDialog* dialog, QDialogButtonBox::StandardButton which)
    {
        for (auto* box : dialog->findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly))
            if (QPushButton* button = box->button(which)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        QFAIL("the dialog has no such button");
    }

    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            if (m_dialog != dialog)
                open(dialog);
            else if (m_propertiesDone || m_script.pick.isEmpty())
                finish(dialog);
            return;
        }
        auto* properties = qobject_cast<QDialog*>(modal);
        if (!properties || !m_dialog || properties->parent() != m_dialog)
            return;
        // The properties window: its page set-up lists the papers the printer offers.
        auto* sizes = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        if (!sizes)
            return;
        const int index = sizes->findText(m_script.pick);
        m_picked = index >= 0;
        if (m_picked)
            sizes->setCurrentIndex(index);
        m_propertiesDone = true;
        press(properties, m_picked ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    }

    void open(QPrintDialog* dialog)
    {
        m_dialog = dialog;
        ++m_shown;
        m_propertiesDone = false;
        m_lineAtOpen = lineOf(dialog);
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        QVERIFY(printers);
        m_destinations.clear();
        for (int i = 0; i < printers->count(); ++i)
            m_destinations << printers->itemText(i);
        // The file output is the list's last entry.
        const int index = m_script.printer.isEmpty() ? printers->count() - 1
                                                     : printers->findText(m_script.printer);
        QVERIFY2(index >= 0, qPrintable(m_script.printer));
        printers->setCurrentIndex(index);
        if (m_script.printer.isEmpty()) {
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(file);
            file->setText(m_script.file);
        }
        if (!m_script.pick.isEmpty()) {
            // Shown from a later turn of the loop: its own modal loop then runs this poll.
            auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
            QVERIFY(properties);
            QTimer::singleShot(0, properties,
                               [properties] { QTest::mouseClick(properties, Qt::LeftButton); });
        }
    }

    void finish(QPrintDialog* dialog)
    {
        m_line = lineOf(dialog);
        if (m_script.beforeStampa)
            m_script.beforeStampa();
        m_dialog = nullptr;
        press(dialog, m_script.print ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    }

    Script m_script;
    QTimer m_poll;
    QDialog* m_dialog = nullptr;
    bool m_propertiesDone = false;
    bool m_picked = false;
    int m_shown = 0;
    QString m_lineAtOpen, m_line;
    QStringList m_destinations;
};
