#pragma once

#include "gen/line_sink.h"
#include "gen/vbnet/vbnet_generator.h"
#include "gen/vbnet/vbnet_options.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace orvala::ui {

// What the generator window starts, given to it at construction so that the
// window never depends on a generator's implementation. An empty member makes
// its button do nothing.
struct GeneratorRunners {
    using Run = std::function<gen::RunResult(const gen::vbnet::VbNetOptions &, const gen::FileSink::Echo &,
                                             const gen::RunProgress &)>;

    Run vbnet; // the VB.NET data-access file and its web project
    Run vb6;   // one VB6 class file per table; reads tables, prefix and the project folder

    // The page part of the generate-all run: open the ASPX window, generate the
    // pages of each table in order, close the window. The window does the rest.
    std::function<void(const QStringList &tables)> aspxPages;

    // The full connection text kept for generation (the main window's box shows
    // passwords masked). When empty, the text of the main window's box is used.
    std::function<QString()> fullConnectionText;
};

} // namespace orvala::ui
