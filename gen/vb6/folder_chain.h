#pragma once

#include <QString>

namespace orvala::gen::vb6 {

// Creates every folder named by the text before each separator ('/' or '\')
// after the first character, shortest first, ignoring failures (a folder that
// exists, no rights). Text after the last separator is not a folder; a path
// without a separator creates nothing; the root is never created.
void makeFolderChain(const QString &path);

} // namespace orvala::gen::vb6
