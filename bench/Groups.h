#pragma once

#include "BenchSupport.h"

// The groups of measures, each printing one section of the report.
void benchAmountWords(const Bench::Options& options, Bench::Report& report);
void benchSlipArchive(const QString& folder, const Bench::Options& options, Bench::Report& report);
void benchPayerArchive(const QString& folder, const Bench::Options& options, Bench::Report& report);
void benchSave(const QString& folder, const Bench::Options& options, Bench::Report& report);
