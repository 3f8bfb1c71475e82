#pragma once

#include "gen/generate_run.h"
#include "gen/line_sink.h"
#include "gen/vbnet/vbnet_options.h"

#include <QString>

#include <functional>

namespace orvala::ui {

// What the generator window starts, given to it at construction so that the
// window never depends on a generator's implementation. An empty member makes
// its button do nothing.
struct GeneratorRunners {
    // One generation run of the given kind; the runner adds the catalogue, the type
    // tables and, for the pages of the generate-all run, the ASPX window.
    using Run = std::function<gen::RunResult(gen::RunKind, const gen::vbnet::VbNetOptions &,
                                             const gen::FileSink::Echo &, const gen::RunProgress &)>;
    Run run;

    // The full connection text kept for generation (the main window's box shows
    // passwords masked). When empty, the text of the main window's box is used.
    std::function<QString()> fullConnectionText;
};

} // namespace orvala::ui
