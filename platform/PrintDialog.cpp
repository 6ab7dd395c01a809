#include "platform/PrintDialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QChildEvent>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

namespace {

PrintDialog::Handler* gHandler = nullptr;

// The paper the printer's properties window shows: a size the printer names, or the width and
// height typed for a custom one. Qt names the page set-up's controls; the window is Qt's own.
std::optional<QPageSize> paperIn(const QDialog& properties)
{
    const auto* sizes = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    if (!sizes)
        return std::nullopt;
    const QVariant named = sizes->currentData();
    if (named.canConvert<QPageSize>() && named.value<QPageSize>().isValid())
        return named.value<QPageSize>();
    const auto* width = properties.findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
    const auto* height = properties.findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
    const auto* units = properties.findChild<QComboBox*>(QStringLiteral("unitCombo"));
    if (!width || !height || !units || !units->currentData().canConvert<QPageLayout::Unit>())
        return std::nullopt;
    // The two unit lists name the same units in the same order.
    const auto unit = QPageSize::Unit(int(units->currentData().value<QPageLayout::Unit>()));
    const QPageSize custom(QSizeF(width->value(), height->value()), unit);
    return custom.isValid() ? std::optional<QPageSize>(custom) : std::nullopt;
}

// Makes the properties window show `paper` where the printer lists it, a custom size as its width
// and height in millimetres: Qt opens it on a paper of its own choosing, not the one stated.
void showPaper(QDialog& properties, const QPageSize& paper)
{
    auto* sizes = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    if (!sizes)
        return;
    int custom = -1;
    for (int i = 0; i < sizes->count(); ++i) {
        const QVariant size = sizes->itemData(i);
        if (!size.canConvert<QPageSize>()) {
            custom = i; // the one entry without a size of its own
            continue;
        }
        if (size.value<QPageSize>().isEquivalentTo(paper)) {
            sizes->setCurrentIndex(i);
            return;
        }
    }
    auto* width = properties.findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
    auto* height = properties.findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
    auto* units = properties.findChild<QComboBox*>(QStringLiteral("unitCombo"));
    const int mm = units ? units->findData(QVariant::fromValue(QPageLayout::Millimeter)) : -1;
    if (custom < 0 || !width || !height || mm < 0)
        return;
    sizes->setCurrentIndex(custom);
    units->setCurrentIndex(mm);
    const QSizeF size = paper.size(QPageSize::Millimeter);
    width->setValue(std::min(size.width(), size.height()));
    height->setValue(std::max(size.width(), size.height()));
}

// Learns what the user picks in the printer's properties. Qt makes that window anew for each
// printer, as a child of the print dialog, opens it on a paper of its own choosing (the driver's
// default, not the printer's), and puts whatever it shows in the printer when the dialog closes.
// So it is shown the stated paper as it opens, and only a paper changed there and confirmed with
// OK is a pick: the paper it shows when it opens is noted, and compared once it is closed.
class PropertiesWatch : public QObject
{
public:
    using Changed = std::function<void(const std::optional<QPageSize>& picked)>;
    using Stated = std::function<std::optional<QPageSize>()>;

    PropertiesWatch(QPrintDialog& dialog, Changed changed, Stated stated)
        : m_dialog(dialog), m_changed(std::move(changed)), m_stated(std::move(stated))
    {
        dialog.installEventFilter(this);
        if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
            connect(printers, &QComboBox::currentIndexChanged, this, [this] {
                // A new printer drops the window and what was picked in it.
                m_picked.reset();
                m_changed(m_picked);
            });
        if (auto* button = dialog.findChild<QPushButton*>(QStringLiteral("properties")))
            // Runs once Qt's own handler has shown the window and it is closed.
            connect(button, &QPushButton::clicked, this, &PropertiesWatch::closed);
    }

    const std::optional<QPageSize>& picked() const { return m_picked; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_dialog && event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
        } else if (watched != &m_dialog && event->type() == QEvent::Show) {
            // The properties window, not a message the dialog shows.
            auto* window = qobject_cast<QDialog*>(watched);
            if (!window || !paperIn(*window))
                return false;
            if (const auto stated = m_picked ? m_picked : m_stated())
                showPaper(*window, *stated);
            m_window = window;
            m_shown = paperIn(*window);
        }
        return false;
    }

private:
    void closed()
    {
        // Cancelled, or dropped by Qt when cancelled on its first showing.
        if (!m_window || m_window->result() != QDialog::Accepted)
            return;
        const auto now = paperIn(*m_window);
        if (!now || (m_shown && now->isEquivalentTo(*m_shown)))
            return;
        m_picked = now;
        m_shown = now;
        m_changed(m_picked);
    }

    QPrintDialog& m_dialog;
    Changed m_changed;
    Stated m_stated;
    QPointer<QDialog> m_window;
    std::optional<QPageSize> m_shown;
    std::optional<QPageSize> m_picked;
};

} // namespace

namespace PrintDialog {

Choice exec(QPrinter& printer, QWidget* parent, const Request& request)
{
    if (gHandler)
        return gHandler->run(printer, request);
    QPrintDialog dialog(&printer, parent ? parent : QApplication::activeWindow());
    if (request.pageCount > 0) {
        dialog.setMinMax(1, request.pageCount);
        dialog.setFromTo(1, request.pageCount);
    }
    // The paper is stated under the printer, in our own words, and follows the printer, the file
    // output and a paper picked in the printer's properties. Qt updates the printer as the list
    // changes, before this hears of it.
    QLabel* line = nullptr;
    PropertiesWatch watch(
        dialog,
        [&](const std::optional<QPageSize>& picked) {
            if (!line)
                return;
            line->setText(request.paper(printer, picked).line);
            // Taller for a wrapped line, never narrower than the user made it.
            dialog.resize(dialog.size().expandedTo(dialog.sizeHint()));
        },
        [&]() -> std::optional<QPageSize> {
            return request.paper ? request.paper(printer, std::nullopt).size : std::nullopt;
        });
    auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
    if (request.paper && layout) {
        line = new QLabel(&dialog);
        line->setObjectName(QStringLiteral("lblCarta"));
        // A refused paper takes a sentence: wrapped, not widening the dialog.
        line->setWordWrap(true);
        layout->insertWidget(1, line);
        line->setText(request.paper(printer, std::nullopt).line);
    }
    const bool print = dialog.exec() == QDialog::Accepted;
    return {print, print ? watch.picked() : std::nullopt};
}

Answer printToPdf(const QString& fileName)
{
    return [fileName](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        return true;
    };
}

Answer cancel()
{
    return [](QPrinter&) { return false; };
}

Handler::Handler(Answer answer) : m_answer(std::move(answer)), m_previous(gHandler)
{
    gHandler = this;
}

Handler::~Handler()
{
    gHandler = m_previous;
}

Choice Handler::run(QPrinter& printer, const Request& request)
{
    ++m_calls;
    m_pageCount = request.pageCount;
    return {m_answer ? m_answer(printer) : false, std::nullopt};
}

} // namespace PrintDialog
