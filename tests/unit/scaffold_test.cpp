/*
 * Checks writeScaffold, writeTableListFile and writeWebConfig, which lay out a generated web
 * project under options.projectFolder() from a template folder. The scaffold makes the project
 * folders, copies the stylesheet and pictures byte for byte, and replaces the first lines of some
 * templates with lines naming the project. Each file written goes into result.filesWritten and
 * each step that could not be done into result.skipped, and the run goes on past such steps. Tests
 * use the real templates under ORVALA_SOURCE_DIR and small templates made in a temporary folder.
 */
#include "gen/vbnet/sections.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace orvala::gen::vbnet;

namespace {

// ORVALA_SOURCE_DIR must be a string literal defined at build time, since it is joined to the rest
// by literal concatenation.
const QString kTemplates = QStringLiteral(ORVALA_SOURCE_DIR "/resources/Ressources");

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A missing file gives a marker, so it never matches real content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first so files can go into subfolders such as pic.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The bytes after the first `lines` CR LF-ended lines.
QByteArray afterLines(const QByteArray &bytes, int lines)
{
    // Each pass moves past the next CR LF; with lines at 0 the whole array is returned.
    qsizetype at = 0;
    for (int i = 0; i < lines; ++i)
        at = bytes.indexOf("\r\n", at) + 2;
    return bytes.mid(at);
}

VbNetOptions shopOptions(const QTemporaryDir &dir, const QString &templates = kTemplates)
{
    VbNetOptions options;
    options.tables = {QStringLiteral("CUSTOMERS"), QStringLiteral("ORDERS")};
    options.prefix = QStringLiteral("SHOP_");
    options.projectName = QStringLiteral("ShopWeb");
    // projectFolder() yields a folder named after the project under this path, ending in a
    // separator, as the string concatenations below rely on.
    options.path = dir.path() + QDir::separator();
    options.templateFolder = templates;
    return options;
}

} // namespace

TEST(Scaffold, FoldersCopiesAndRewrittenTemplates)
{
    QTemporaryDir dir;
    const VbNetOptions options = shopOptions(dir);
    const QString ppg = options.projectFolder();
    // A hand-edited file at a target path is overwritten, not kept or reported as skipped.
    put(ppg + QStringLiteral("Data_Access/admin.vb"), "edited by hand\r\n"); // replaced by the run
    VbNetResult result;
    writeScaffold(options, result);
    EXPECT_TRUE(result.skipped.isEmpty()) << result.skipped.join(QLatin1Char('\n')).toStdString();

    for (const char *folder : {"Data_Access", "Ressources/pic", "help", "User_Interface"})
        EXPECT_TRUE(QFileInfo(ppg + QString::fromLatin1(folder)).isDir()) << folder;
    // The help folder is created but nothing is put in it.
    EXPECT_TRUE(QDir(ppg + QStringLiteral("help")).isEmpty());

    // filesWritten must match this exact order: the stylesheet, the twelve pictures, then the
    // rewritten templates.
    const QStringList pictures = {"back", "cancel", "help", "ok", "puce", "puce1", "puce2", "refresh", "delete",
                                  "logo", "folder", "folderopen"};
    QStringList expectedFiles = {ppg + QStringLiteral("Styles.css")};
    for (const QString &picture : pictures)
        expectedFiles.append(ppg + QStringLiteral("Ressources/pic/") + picture + QStringLiteral(".gif"));
    expectedFiles += {ppg + QStringLiteral("Data_Access/admin.vb"), ppg + QStringLiteral("Data_Access/context.vb"),
                      ppg + QStringLiteral("User_Interface/menu.aspx.vb"), ppg + QStringLiteral("User_Interface/menu.aspx"),
                      ppg + QStringLiteral("default.aspx.vb"), ppg + QStringLiteral("default.aspx")};
    EXPECT_EQ(result.filesWritten, expectedFiles);

    // Copies are byte for byte.
    EXPECT_EQ(bytesOf(ppg + QStringLiteral("Styles.css")), bytesOf(kTemplates + QStringLiteral("/Styles.css")));
    for (const QString &picture : pictures) {
        const QString name = QStringLiteral("pic/") + picture + QStringLiteral(".gif");
        EXPECT_EQ(bytesOf(ppg + QStringLiteral("Ressources/") + name), bytesOf(kTemplates + QLatin1Char('/') + name));
        // The template itself must start as a GIF, so the equality above cannot pass on two
        // missing-file markers.
        EXPECT_TRUE(bytesOf(kTemplates + QLatin1Char('/') + name).startsWith("GIF89a")) << name.toStdString();
    }

    struct Rewrite {
        const char *templateName;
        const char *target;
        int dropped;
        QByteArray head;
    };
    // Each target must equal the head followed by the template after its first dropped lines:
    // admin.vb loses one line, menu.aspx.vb two, and context.vb and default.aspx.vb are copied
    // unchanged.
    const Rewrite rewrites[] = {
        {"admin.vb", "Data_Access/admin.vb", 1, "Imports ShopWeb.Common.context\r\n"},
        {"context.vb", "Data_Access/context.vb", 0, ""},
        {"menu.aspx.vb", "User_Interface/menu.aspx.vb", 2,
         "Imports ShopWeb.Common.admin\r\nImports ShopWeb.Common.ShopWeb\r\n"},
        {"menu.aspx", "User_Interface/menu.aspx", 1,
         "<%@ Page Language=\"vb\" AutoEventWireup=\"false\" Codebehind=\"menu.aspx.vb\" Inherits=\"ShopWeb.menu\"%>\r\n"},
        {"default.aspx.vb", "default.aspx.vb", 0, ""},
        {"default.aspx", "default.aspx", 1,
         "<%@ Page Language=\"vb\" AutoEventWireup=\"false\" Codebehind=\"default.aspx.vb\" Inherits=\"ShopWeb._default\"%>\r\n"},
    };
    for (const Rewrite &r : rewrites) {
        const QByteArray source = bytesOf(kTemplates + QLatin1Char('/') + QString::fromLatin1(r.templateName));
        EXPECT_EQ(bytesOf(ppg + QString::fromLatin1(r.target)), r.head + afterLines(source, r.dropped)) << r.target;
    }

    // A second run over the same project leaves the folders and replaces the files.
    VbNetResult again;
    // A second run treats the existing folders as no error and writes the same files in the same
    // order.
    writeScaffold(options, again);
    EXPECT_TRUE(again.skipped.isEmpty());
    EXPECT_EQ(again.filesWritten, expectedFiles);
}

TEST(Scaffold, OneLineAndMissingTemplates)
{
    QTemporaryDir templates;
    put(templates.filePath(QStringLiteral("admin.vb")), "Imports X.Common.context");       // no line end
    put(templates.filePath(QStringLiteral("menu.aspx.vb")), "Imports X.Common.admin\r\n"); // one line of two
    put(templates.filePath(QStringLiteral("menu.aspx")), "");                              // empty
    put(templates.filePath(QStringLiteral("pic/ok.gif")), "GIF89a-ok");
    // default.aspx, context.vb, Styles.css and the other pictures are missing.

    QTemporaryDir dir;
    // Here the template folder is the temporary one, so most templates are missing.
    const VbNetOptions options = shopOptions(dir, templates.path());
    const QString ppg = options.projectFolder();
    // default.aspx exists before the run; because its template is missing it must be left as it
    // was.
    put(ppg + QStringLiteral("default.aspx"), "kept\r\n");
    VbNetResult result;
    writeScaffold(options, result);

    // A template with no line end still gets its one line replaced and a CR LF added; a template
    // with one of two lines still gets both head lines; an empty menu.aspx yields the head only.
    EXPECT_EQ(bytesOf(ppg + QStringLiteral("Data_Access/admin.vb")), "Imports ShopWeb.Common.context\r\n");
    EXPECT_EQ(bytesOf(ppg + QStringLiteral("User_Interface/menu.aspx.vb")),
              "Imports ShopWeb.Common.admin\r\nImports ShopWeb.Common.ShopWeb\r\n");
    EXPECT_EQ(bytesOf(ppg + QStringLiteral("User_Interface/menu.aspx")),
              "<%@ Page Language=\"vb\" AutoEventWireup=\"false\" Codebehind=\"menu.aspx.vb\" Inherits=\"ShopWeb.menu\"%>\r\n");
    EXPECT_EQ(bytesOf(ppg + QStringLiteral("Ressources/pic/ok.gif")), "GIF89a-ok");
    EXPECT_EQ(bytesOf(ppg + QStringLiteral("default.aspx")), "kept\r\n"); // a missing template leaves the target
    EXPECT_FALSE(QFile::exists(ppg + QStringLiteral("Data_Access/context.vb")));
    EXPECT_FALSE(QFile::exists(ppg + QStringLiteral("Ressources/pic/back.gif")));

    // Every missing template is a skipped step of its own: Styles.css, 11 pictures,
    // context.vb, default.aspx.vb, default.aspx.
    EXPECT_EQ(result.skipped.size(), 15) << result.skipped.join(QLatin1Char('\n')).toStdString();
    // The four files written are admin.vb, menu.aspx.vb, menu.aspx and ok.gif.
    EXPECT_EQ(result.filesWritten.size(), 4);
    // filter matches substrings, so the skips for default.aspx.vb and default.aspx both count,
    // giving 2.
    EXPECT_TRUE(result.skipped.filter(QStringLiteral("default.aspx")).size() == 2);
}

TEST(Scaffold, FolderThatCannotBeCreatedIsSkipped)
{
    QTemporaryDir dir;
    // A regular file named ShopWeb blocks creating the project folder; later steps are still tried
    // and reported as skipped, such as the Styles.css copy.
    put(dir.filePath(QStringLiteral("ShopWeb")), "a file where the project folder should be");
    VbNetResult result;
    writeScaffold(shopOptions(dir), result);
    EXPECT_TRUE(result.filesWritten.isEmpty());
    EXPECT_FALSE(result.skipped.filter(QStringLiteral("could not create the folder")).isEmpty());
    EXPECT_FALSE(result.skipped.filter(QStringLiteral("Styles.css")).isEmpty());
}

TEST(TableListFile, OneTableALineInThePathFolder)
{
    QTemporaryDir dir;
    VbNetOptions options = shopOptions(dir);
    VbNetResult result;
    // The list goes to prefix + "tables.txt" in options.path, not in the project folder, one table
    // a CR LF-ended line.
    writeTableListFile(options, result);
    const QString file = dir.filePath(QStringLiteral("SHOP_tables.txt"));
    EXPECT_EQ(bytesOf(file), "CUSTOMERS\r\nORDERS\r\n");
    EXPECT_EQ(result.filesWritten, QStringList{file});

    // With no tables no file is written, even with a fresh prefix.
    options.tables.clear();
    options.prefix = QStringLiteral("EMPTY_");
    writeTableListFile(options, result);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("EMPTY_tables.txt"))));
}

TEST(WebConfig, NineteenRows)
{
    QTemporaryDir dir;
    VbNetOptions options = shopOptions(dir);
    options.dbTypeValue = QStringLiteral("SqlServer");
    options.connectionText = QStringLiteral("Provider=SQLOLEDB.1;Data Source=srv;Initial Catalog=shop");
    // The project folder is made first, since writeWebConfig is called here without writeScaffold.
    QDir().mkpath(options.projectFolder());
    VbNetResult result;
    writeWebConfig(options, result);
    // Both keys are the prefix followed by DBType and cnxstr, and the two values are the options'
    // texts; the rest of the 19 lines is fixed.
    EXPECT_EQ(bytesOf(options.projectFolder() + QStringLiteral("Web.config")),
              "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n"
              "<configuration>\r\n"
              "<appSettings>\r\n"
              "  <add key=\"SHOP_DBType\" value=\"SqlServer\" />\r\n"
              "  <add key=\"SHOP_cnxstr\" value=\"Provider=SQLOLEDB.1;Data Source=srv;Initial Catalog=shop\" />\r\n"
              "</appSettings>\r\n"
              "  <system.web>\r\n"
              "    <compilation defaultLanguage=\"vb\" debug=\"true\" />\r\n"
              "    <customErrors mode=\"RemoteOnly\" />\r\n"
              "    <authentication mode=\"Windows\" />\r\n"
              "    <authorization>\r\n"
              "        <deny users=\"?\" />\r\n"
              "        <allow users=\"*\" />\r\n"
              "    </authorization>\r\n"
              "    <trace enabled=\"false\" requestLimit=\"10\" pageOutput=\"false\" traceMode=\"SortByTime\" "
              "localOnly=\"true\" />\r\n"
              "    <sessionState mode=\"InProc\" cookieless=\"false\" timeout=\"20\" />\r\n"
              "    <globalization requestEncoding=\"utf-8\" responseEncoding=\"utf-8\" />\r\n"
              "  </system.web>\r\n"
              "</configuration>\r\n");
    EXPECT_EQ(result.filesWritten, QStringList{options.projectFolder() + QStringLiteral("Web.config")});
}

TEST(WebConfig, AnyConnectionStringReadsBackUnchanged)
{
    // These texts hold ampersands, angle brackets, quotes, apostrophes, a tab, non-ASCII letters
    // and dollar signs; an XML parser must read each back unchanged, and since a literal tab in an
    // attribute is normalised to a space by XML parsers, the tab must be written as a character
    // reference.
    const QString texts[] = {
        QStringLiteral("Driver={SQLite3};Database=/tmp/a&b.db;PWD=\"<x>\";Name='O''Brien'"),
        QStringLiteral("Password=é€ü;Data Source=a\tb"),
        QStringLiteral("$dbn$ & $$"),
    };
    for (const QString &text : texts) {
        QTemporaryDir dir;
        VbNetOptions options = shopOptions(dir);
        // An ampersand in the prefix checks that the keys are escaped as well as the values.
        options.prefix = QStringLiteral("A&B_");
        options.dbTypeValue = QStringLiteral("OleDB");
        options.connectionText = text;
        QDir().mkpath(options.projectFolder());
        VbNetResult result;
        writeWebConfig(options, result);

        QFile file(options.projectFolder() + QStringLiteral("Web.config"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QHash<QString, QString> settings;
        while (!xml.atEnd()) {
            // Gathers the key and value attributes of every add element, so each setting can be
            // compared after parsing.
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("add"))
                settings.insert(xml.attributes().value(QLatin1String("key")).toString(),
                                xml.attributes().value(QLatin1String("value")).toString());
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " for " << text.toStdString();
        EXPECT_EQ(settings.value(QStringLiteral("A&B_cnxstr")), text);
        EXPECT_EQ(settings.value(QStringLiteral("A&B_DBType")), QStringLiteral("OleDB"));
    }
}
