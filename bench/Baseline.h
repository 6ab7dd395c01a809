#pragma once

#include "platform/FixedText.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace Bench {

// The yardstick every archive figure is compared with: a tight sequential read of the file in
// large blocks that decodes every field of every whole record, trimmed, into buffers of its own
// reused from card to card (no allocation per field or per card), as a plain loop with its own
// Windows-1252 table. Returns the characters decoded, for keep().
// Window benches time it beside their own work, e.g.
//     Bench::against(reps, [&] { Bench::keep(Bench::readAndDecode(path, size, layout)); }, fill);
qsizetype readAndDecode(const QString& path, int recordSize, std::span<const FieldSpec> layout);

} // namespace Bench
