#include "tools/css/preview_files.h"

#include "app/code_page.h"
#include "app/program_paths.h"
#include "app/text_file.h"

#include <QFile>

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
    // Rewritten in place on every keystroke, without waiting for the disk: the
    // file is only a preview, and a reload always follows the last write.
    // Overwritten and then cut to length rather than emptied first: emptying a
    // file makes some file systems push the new content to disk on close.
    QFile file(previewRulePath());
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray bytes = toWindows1252(ruleText);
    return file.write(bytes) == bytes.size() && file.resize(bytes.size());
}

} // namespace orvala::tools::css
