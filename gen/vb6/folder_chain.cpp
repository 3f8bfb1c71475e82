#include "gen/vb6/folder_chain.h"

#include <QDir>

namespace orvala::gen::vb6 {

void makeFolderChain(const QString &path)
{
    QString folders = path;
    folders.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the text before the last separator names folders; a leading
    // separator alone is the root, which is never created.
    const qsizetype last = folders.lastIndexOf(QLatin1Char('/'));
    if (last >= 1)
        QDir().mkpath(folders.left(last));
}

} // namespace orvala::gen::vb6
