#include "tools/css/preview_files.h"

#include "app/code_page.h"
#include "app/program_paths.h"
#include "app/safe_file_writer.h"
#include "app/text_file.h"

namespace orvala::tools::css {

QString previewRulePath()
{
    return programFileForWriting(QStringLiteral("css_builder.css"));
}

QString previewPagePath()
{
    return programFileForWriting(QStringLiteral("style.htm"));
}

QStringList previewPageLines()
{
    const QString paragraph = QStringLiteral(
        "<P class=\"try\">Look at this style! Look at this style! <BR>Look at this style! Look at this style!</P>");
    return {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<STYLE type=text/css>@import url(\"css_builder.css\");"),
        QStringLiteral("</STYLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY>"),
        paragraph,
        paragraph,
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
}

QString emptyPreviewRule()
{
    return QStringLiteral(".try\r\n{\r\n}\r\n");
}

bool writePreviewPage()
{
    return writeTextFile(previewPagePath(), previewPageLines());
}

bool writePreviewRule(const QString &ruleText)
{
    // Rewritten on every keystroke: replaced whole, so that the browser never
    // reads half a rule, but without waiting for the disk, as it is only a preview.
    SafeFileWriter file(previewRulePath(), SafeFileWriter::Durability::Scratch);
    return file.open() && file.write(toWindows1252(ruleText)) && file.commit();
}

} // namespace orvala::tools::css
