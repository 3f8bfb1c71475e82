#pragma once

#include "gen/generate_run.h"

#include <QString>

#include <functional>

namespace orvala::ui {

// What the generator window starts, given to it at construction so that the
// window never depends on a generator's implementation. An empty member makes
// its button do nothing.
struct GeneratorRunners {
    // One generation run (gen::runGeneration); it runs on a worker thread, with
    // the catalogue of the run's own connection.
    using Run = std::function<gen::RunResult(const gen::RunInputs &)>;
    Run run;

    // The full connection text kept for generation (the main window's box shows
    // passwords masked). When empty, the text of the main window's box is used.
    std::function<QString()> fullConnectionText;
};

} // namespace orvala::ui
