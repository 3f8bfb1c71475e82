#include "gen/vb6/folder_chain.h"

#include <QDir>

namespace orvala::gen::vb6 {

void makeFolderChain(const QString &path)
{
    for (qsizetype i = 1; i < path.size(); ++i) {
        if (path[i] == QLatin1Char('/') || path[i] == QLatin1Char('\\'))
            QDir().mkdir(path.left(i).replace(QLatin1Char('\\'), QLatin1Char('/')));
    }
}

} // namespace orvala::gen::vb6
