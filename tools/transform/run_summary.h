#pragma once

#include "tools/transform/transform_run.h"

#include <QString>

namespace orvala::transform {

// The message that ends a run: done (only when everything was done), or that
// there was nothing to do, then each file left unchanged with its reason, then
// why the results file `resultsName` could not be written.
QString runSummary(const RunResult &result, const QString &resultsName);

} // namespace orvala::transform
