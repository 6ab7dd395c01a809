#pragma once

#include <QStringList>

// The two-letter province codes the payer editor offers, in the order of its drop-down lists.
const QStringList& ProvinceCodes();
