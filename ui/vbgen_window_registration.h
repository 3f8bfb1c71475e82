#pragma once

#include "ui/generator_runners.h"

namespace orvala::ui {

class fmenu;

// Makes left-panel button 1 open the generator window "Orvala Builder".
void registerGeneratorWindow(fmenu &frame, GeneratorRunners runners);

} // namespace orvala::ui
