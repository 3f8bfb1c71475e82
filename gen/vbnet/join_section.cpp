// placeholder until the join and scaffold writers land
#include "gen/vbnet/sections.h"

namespace orvala::gen::vbnet {

void writeJoinSection(LineTableWriter &, GenerationContext &, const QString &) {}

} // namespace orvala::gen::vbnet
