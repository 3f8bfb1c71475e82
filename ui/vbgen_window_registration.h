#pragma once

#include "ui/generator_runners.h"

namespace orvala::data {
class Database;
}

namespace orvala::ui {

class fmenu;

// Makes left-panel button 1 open the generator window "Orvala Builder".
void registerGeneratorWindow(fmenu &frame, data::Database &database, GeneratorRunners runners);

} // namespace orvala::ui
