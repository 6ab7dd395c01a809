#pragma once

#include <QString>

#include <array>

// The rules of the three attached files a slip card or a payer card carries: a full path and a
// free description each, stored in fixed-capacity fields.
namespace Attachments {

// The bytes each path and description field holds, the smaller of the two card kinds.
int capacity();

enum class PathFit {
    Fits,
    TooLong,     // more bytes than the field holds: saving would cut it
    NotStorable, // characters the archive's code page has no byte for: saving would garble them
};

// Whether the path, trimmed as it is stored, comes back from the card as the same path.
PathFit pathFit(const QString& path);

// The argument for the system opener: the trimmed path between double quotes.
QString openArgument(const QString& path);

// The three paths and their descriptions, row by row.
using Paths = std::array<QString, 3>;

// Puts applied attachments into an editor's hidden labels lblFile01 to lblFile03 and lblDesc01 to
// lblDesc03; both editors' forms name them so, and each editor calls this on its own form.
template <typename Form> void apply(Form& form, const Paths& files, const Paths& descriptions)
{
    const std::array fileLabels = {form.lblFile01, form.lblFile02, form.lblFile03};
    const std::array descLabels = {form.lblDesc01, form.lblDesc02, form.lblDesc03};
    for (int row = 0; row < 3; ++row) {
        fileLabels[row]->setText(files[row]);
        descLabels[row]->setText(descriptions[row]);
    }
}

} // namespace Attachments
