#include "platform/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

namespace {

FileDialog::Handler* gHandler = nullptr;

// The patterns between the last pair of brackets of a name filter.
QStringList patternsOf(const QString& filter)
{
    static const QRegularExpression brackets(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const auto match = brackets.match(filter);
    return match.hasMatch() ? match.captured(1).split(u' ', Qt::SkipEmptyParts) : QStringList();
}

// The file model writes sizes and dates in the system's locale; the dialog shows them in the
// program's own (Italian) one, like every other date and number: "20/09/22 15:27", "66,89 KiB".
class ProgramLocaleFiles : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale locale;
        switch (index.column()) {
        case SizeColumn:
            // A folder has no size to show.
            if (!files->isDir(source))
                return locale.formattedDataSize(files->size(source));
            break;
        case DateColumn:
            return locale.toString(files->lastModified(source), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // The columns of QFileSystemModel: name, size, type, date modified.
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
};

} // namespace

namespace FileDialog {

Choice openFile(const Request& request, QWidget* parent)
{
    if (gHandler)
        return gHandler->run(request);

    QFileDialog dialog(parent ? parent : QApplication::activeWindow(), request.title,
                       request.start);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A native dialog would not show through the proxy.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ProgramLocaleFiles(&dialog));
    if (patternsOf(request.filter).contains(QStringLiteral("*.*"))) {
        // Here "*.*" would hide every name without a dot: the dialog filters on "*" and shows
        // the filter's own text.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(request.filter + QStringLiteral(" (*)"));
    } else if (!request.filter.isEmpty()) {
        dialog.setNameFilter(request.filter);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {Choice::Cancelled, {}};
    const QList<QUrl> urls = dialog.selectedUrls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {Choice::Failed, {}};
    const QString path = urls.first().toLocalFile();
    if (path.isEmpty())
        return {Choice::Failed, {}};
    return {Choice::Chosen, QDir::toNativeSeparators(path)};
}

Answer choose(const QString& path)
{
    return [path](const Request&) { return Choice{Choice::Chosen, path}; };
}

Answer cancel()
{
    return [](const Request&) { return Choice{Choice::Cancelled, {}}; };
}

Answer fail()
{
    return [](const Request&) { return Choice{Choice::Failed, {}}; };
}

Handler::Handler(Answer answer) : m_answer(std::move(answer)), m_previous(gHandler)
{
    gHandler = this;
}

Handler::~Handler()
{
    gHandler = m_previous;
}

Choice Handler::run(const Request& request)
{
    ++m_calls;
    m_last = request;
    return m_answer ? m_answer(request) : Choice{};
}

} // namespace FileDialog
