#include "app/program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef ORVALA_INSTALL_DATA_DIR
#define ORVALA_INSTALL_DATA_DIR "/usr/local/share/orvala"
#endif

namespace orvala {

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}

bool holdsResources(const QString &folder)
{
    const QDir dir(folder);
    return dir.exists(QStringLiteral("Ressources")) || dir.exists(QStringLiteral("help"));
}
} // namespace

QString programFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    const QString beside = QCoreApplication::applicationDirPath();
    if (!beside.isEmpty() && holdsResources(beside))
        return beside;
    const QString installed = QStringLiteral(ORVALA_INSTALL_DATA_DIR);
    if (holdsResources(installed))
        return installed;
    return beside.isEmpty() ? QDir::currentPath() : beside;
}

QString userDataFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/Orvala");
    QDir().mkpath(folder);
    return folder;
}

QString programFileForWriting(const QString &fileName)
{
    const QString folder = programFolder();
    const QFileInfo info(folder);
    if (info.isDir() && info.isWritable())
        return QDir(folder).filePath(fileName);
    return QDir(userDataFolder()).filePath(fileName);
}

void setProgramFolder(const QString &folder)
{
    overrideFolder() = folder;
}

QString nativePath(const QString &typed)
{
    QString p = typed;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(p);
}

} // namespace orvala
