/*
 * Finds the folder holding the program's data and picks where its files may be written.
 * locateProgramFolder() is the one search: a folder set by setProgramFolder(), then the
 * executable's folder when it holds Ressources or help, then install folders, and last the
 * executable's or the working folder. programFolder() and programWriteFolder() rerun it on each
 * call; the latter writes only to a copy's own folder.
 */
#include "app/program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef ORVALA_INSTALL_DATA_DIR
#define ORVALA_INSTALL_DATA_DIR "/usr/local/share/orvala"
#endif
// The installed data folder seen from the installed commands' folder and from
// the windows program's helper folder.
#ifndef ORVALA_DATA_DIR_FROM_BIN
#define ORVALA_DATA_DIR_FROM_BIN "../share/orvala"
#endif
#ifndef ORVALA_DATA_DIR_FROM_LIBEXEC
#define ORVALA_DATA_DIR_FROM_LIBEXEC "../../share/orvala"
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

struct Located {
    QString folder;
    bool ownFolder; // the executable's own folder or one a caller set, not an install
};

Located locateProgramFolder()
{
    // A folder set by setProgramFolder() is used as it is, without checking for resources.
    if (!overrideFolder().isEmpty())
        return {overrideFolder(), true};
    const QString beside = QCoreApplication::applicationDirPath();
    if (!beside.isEmpty() && holdsResources(beside))
        return {beside, true};
    QStringList installed;
    // For an executable in /opt/x/bin the candidates are /opt/x/share/orvala, /opt/share/orvala,
    // then the install path; the first holding Ressources or help wins.
    if (!beside.isEmpty())
        for (const char *relative : {ORVALA_DATA_DIR_FROM_BIN, ORVALA_DATA_DIR_FROM_LIBEXEC})
            installed.append(QDir::cleanPath(beside + QLatin1Char('/') + QLatin1String(relative)));
    installed.append(QStringLiteral(ORVALA_INSTALL_DATA_DIR));
    for (const QString &folder : installed)
        if (holdsResources(folder))
            return {folder, false};
    // With nothing found, the executable's folder still counts as the program's own, so
    // programWriteFolder() may write there.
    return {beside.isEmpty() ? QDir::currentPath() : beside, true};
}

} // namespace

QString programFolder()
{
    return locateProgramFolder().folder;
}

QString userDataFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/Orvala");
    // The folder is made on each call; a failure to make it is not reported.
    QDir().mkpath(folder);
    return folder;
}

QString programWriteFolder()
{
    const Located located = locateProgramFolder();
    const QFileInfo info(located.folder);
    // An installed data folder is never returned here, whatever its permissions.
    if (located.ownFolder && info.isDir() && info.isWritable())
        return located.folder;
    return userDataFolder();
}

QString programFileForWriting(const QString &fileName)
{
    return QDir(programWriteFolder()).filePath(fileName);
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
