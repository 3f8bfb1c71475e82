/*
 * Lays out the generated web project on disk: its folders, byte copies of the stylesheet and
 * pictures, templates whose first lines are swapped for project-specific lines, a list of the
 * chosen tables and a Web.config. The writing helpers report into the VbNetResult passed by
 * reference. A written path goes to filesWritten, a failure message goes to skipped, and the run
 * goes on, so one unreadable template costs one file only. Targets are built by plain
 * concatenation onto the project folder, while template paths are joined through QDir.
 */
#include "gen/vbnet/sections.h"

#include "app/safe_file_writer.h"
#include "app/text_file.h"

#include <QDir>
#include <QFile>

namespace orvala::gen::vbnet {

namespace {

// The pictures of the template folder, copied in this order.
const char *const kPictures[] = {"back.gif",    "cancel.gif", "help.gif",   "ok.gif",     "puce.gif",   "puce1.gif",
                                 "puce2.gif",   "refresh.gif", "delete.gif", "logo.gif",   "folder.gif", "folderopen.gif"};

// A path below `folder`, which ends with a separator, from a relative name written with '/'.
QString under(const QString &folder, const QString &relative)
{
    // No separator is inserted, so "C:\out\Demo\" with "Data_Access/admin.vb" gives
    // "C:\out\Demo\Data_Access\admin.vb" on Windows; an empty name yields the folder itself.
    return folder + QDir::toNativeSeparators(relative);
}

// Unlike under, QDir::filePath adds the '/' itself, so templateFolder may end with or without a
// separator.
QString templateFile(const VbNetOptions &options, const QString &relative)
{
    return QDir::toNativeSeparators(QDir(options.templateFolder).filePath(relative));
}

// Creates a folder with all its missing parents; an existing folder is fine.
void makeFolder(const QString &folder, VbNetResult &result)
{
    // mkpath also succeeds when the folder already exists, so only a real failure is recorded; the
    // files meant for that folder are still attempted and record their own outcome.
    if (!QDir().mkpath(folder))
        result.skipped.append(QStringLiteral("could not create the folder %1").arg(folder));
}

// Copies byte for byte, replacing the target. A template that cannot be read
// leaves an existing target untouched.
void copyFile(const QString &from, const QString &to, VbNetResult &result)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        result.skipped.append(QStringLiteral("could not read the template %1").arg(from));
        return;
    }
    // readAll can return a partial buffer on a read error, so the device error is checked before
    // writing, and the target is not replaced by truncated content.
    const QByteArray bytes = source.readAll();
    QString error;
    if (source.error() != QFileDevice::NoError) {
        result.skipped.append(QStringLiteral("could not read the template %1").arg(from));
        return;
    }
    if (!writeFileSafely(to, bytes, &error)) {
        result.skipped.append(error);
        return;
    }
    result.filesWritten.append(to);
}

// Writes the template with its first `dropped` lines replaced by `head`; the
// other lines are kept as they are.
void rewriteTemplate(const QString &from, const QString &to, int dropped, const QStringList &head,
                     VbNetResult &result)
{
    const auto lines = readTextFile(from);
    if (!lines) {
        result.skipped.append(QStringLiteral("could not read the template %1").arg(from));
        return;
    }
    QString error;
    if (!writeTextFile(to, head + lines->mid(dropped), &error)) {
        result.skipped.append(error);
        return;
    }
    result.filesWritten.append(to);
}

// An attribute value that any XML reader gives back unchanged: markup characters
// escaped, and every character outside printable ASCII written as a character
// reference, since the file is 8-bit text while its declaration says utf-8.
QString xmlAttributeValue(const QString &value)
{
    QString out;
    // Working on code points makes a character outside the Basic Multilingual Plane one reference,
    // not two surrogate halves; "a<é" becomes "a&lt;&#233;", a tab "&#9;".
    const QList<uint> codePoints = value.toUcs4();
    for (const uint c : codePoints) {
        if (c == '&')
            out += QStringLiteral("&amp;");
        else if (c == '<')
            out += QStringLiteral("&lt;");
        else if (c == '>')
            out += QStringLiteral("&gt;");
        else if (c == '"')
            out += QStringLiteral("&quot;");
        else if (c < 0x20 || c > 0x7E)
            out += QStringLiteral("&#%1;").arg(c);
        else
            out += QChar(c);
    }
    return out;
}

QString pageDirective(const QString &codeBehind, const QString &inherits)
{
    return QStringLiteral("<%@ Page Language=\"vb\" AutoEventWireup=\"false\" Codebehind=\"%1\" Inherits=\"%2\"%>")
        .arg(codeBehind, inherits);
}

} // namespace

// Folders come first so the copies have their targets; a failed step only adds an entry to
// skipped.
void writeScaffold(const VbNetOptions &options, VbNetResult &result)
{
    const QString ppg = options.projectFolder();
    const QString &png = options.projectName;

    for (const char *folder : {"", "Data_Access/", "Ressources/pic/", "help/", "User_Interface/"})
        makeFolder(under(ppg, QString::fromLatin1(folder)), result);

    copyFile(templateFile(options, QStringLiteral("Styles.css")), under(ppg, QStringLiteral("Styles.css")), result);
    for (const char *picture : kPictures) {
        // The template's pic/ maps onto Ressources/pic/, so "pic/ok.gif" goes to
        // "<project>Ressources/pic/ok.gif".
        const QString relative = QStringLiteral("pic/") + QString::fromLatin1(picture);
        copyFile(templateFile(options, relative), under(ppg, QStringLiteral("Ressources/") + relative), result);
    }

    // With project name "Demo" the first line becomes "Imports Demo.Common.context".
    rewriteTemplate(templateFile(options, QStringLiteral("admin.vb")), under(ppg, QStringLiteral("Data_Access/admin.vb")),
                    1, {QStringLiteral("Imports %1.Common.context").arg(png)}, result);
    copyFile(templateFile(options, QStringLiteral("context.vb")), under(ppg, QStringLiteral("Data_Access/context.vb")),
             result);
    // "%1.Common.%1" takes the project name in both places, so "Demo" gives "Imports
    // Demo.Common.Demo".
    rewriteTemplate(templateFile(options, QStringLiteral("menu.aspx.vb")),
                    under(ppg, QStringLiteral("User_Interface/menu.aspx.vb")), 2,
                    {QStringLiteral("Imports %1.Common.admin").arg(png), QStringLiteral("Imports %1.Common.%1").arg(png)},
                    result);
    rewriteTemplate(templateFile(options, QStringLiteral("menu.aspx")),
                    under(ppg, QStringLiteral("User_Interface/menu.aspx")), 1,
                    {pageDirective(QStringLiteral("menu.aspx.vb"), png + QStringLiteral(".menu"))}, result);
    copyFile(templateFile(options, QStringLiteral("default.aspx.vb")), under(ppg, QStringLiteral("default.aspx.vb")),
             result);
    // The class gets a leading underscore: "Demo._default" for project "Demo".
    rewriteTemplate(templateFile(options, QStringLiteral("default.aspx")), under(ppg, QStringLiteral("default.aspx")), 1,
                    {pageDirective(QStringLiteral("default.aspx.vb"), png + QStringLiteral("._default"))}, result);
}

void writeTableListFile(const VbNetOptions &options, VbNetResult &result)
{
    if (options.tables.isEmpty())
        return;
    // With path "C:\out\" and prefix "db1" this is "C:\out\db1tables.txt"; path must end with a
    // separator.
    const QString file = options.path + options.prefix + QStringLiteral("tables.txt");
    QString error;
    if (!writeTextFile(file, options.tables, &error)) {
        result.skipped.append(error);
        return;
    }
    result.filesWritten.append(file);
}

void writeWebConfig(const VbNetOptions &options, VbNetResult &result)
{
    const QString file = options.projectFolder() + QStringLiteral("Web.config");
    FileSink sink(file);
    // Each value lands inside a double-quoted attribute, hence the escaping; with prefix "db1" the
    // keys become "db1DBType" and "db1cnxstr".
    LineTableWriter w(sink, {{QStringLiteral("dbn"), xmlAttributeValue(options.prefix)},
                             {QStringLiteral("DbTypeValue"), xmlAttributeValue(options.dbTypeValue)},
                             {QStringLiteral("cnxstr"), xmlAttributeValue(options.connectionText)}});
    w.line(0, u"<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
    w.line(0, u"<configuration>");
    w.line(0, u"<appSettings>");
    w.line(2, u"<add key=\"$dbn$DBType\" value=\"$DbTypeValue$\" />");
    w.line(2, u"<add key=\"$dbn$cnxstr\" value=\"$cnxstr$\" />");
    w.line(0, u"</appSettings>");
    w.line(2, u"<system.web>");
    w.line(4, u"<compilation defaultLanguage=\"vb\" debug=\"true\" />");
    w.line(4, u"<customErrors mode=\"RemoteOnly\" />");
    w.line(4, u"<authentication mode=\"Windows\" />");
    w.line(4, u"<authorization>");
    w.line(8, u"<deny users=\"?\" />");
    w.line(8, u"<allow users=\"*\" />");
    w.line(4, u"</authorization>");
    w.line(4, u"<trace enabled=\"false\" requestLimit=\"10\" pageOutput=\"false\" traceMode=\"SortByTime\" localOnly=\"true\" />");
    w.line(4, u"<sessionState mode=\"InProc\" cookieless=\"false\" timeout=\"20\" />");
    w.line(4, u"<globalization requestEncoding=\"utf-8\" responseEncoding=\"utf-8\" />");
    w.line(2, u"</system.web>");
    w.line(0, u"</configuration>");
    // Whether the file counts as written is decided by commit(), so a failure while writing the
    // lines above surfaces here through errorString.
    if (!sink.commit()) {
        result.skipped.append(sink.errorString());
        return;
    }
    result.filesWritten.append(file);
}

} // namespace orvala::gen::vbnet
