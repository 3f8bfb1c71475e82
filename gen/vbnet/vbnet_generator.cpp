// placeholder until the generator run lands
#include "gen/vbnet/vbnet_generator.h"

#include "gen/vbnet/sections.h"

namespace orvala::gen::vbnet {

VbNetResult runVbNetGeneration(const VbNetOptions &options, data::Catalogue &, const ColumnTypeTables &,
                               const FileSink::Echo &, const VbNetProgress &)
{
    VbNetResult result;
    writeScaffold(options, result);
    if (options.tables.isEmpty()) {
        result.noTables = true;
        return result;
    }
    writeTableListFile(options, result);
    if (options.webConfig)
        writeWebConfig(options, result);
    return result;
}

} // namespace orvala::gen::vbnet
