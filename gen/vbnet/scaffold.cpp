// placeholder until the join and scaffold writers land
#include "gen/vbnet/sections.h"

namespace orvala::gen::vbnet {

void writeScaffold(const VbNetOptions &, VbNetResult &) {}
void writeTableListFile(const VbNetOptions &, VbNetResult &) {}
void writeWebConfig(const VbNetOptions &, VbNetResult &) {}

} // namespace orvala::gen::vbnet
