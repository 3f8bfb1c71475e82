#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Every folder under tests/golden/aspx is a case: catalog.json and options.json
// beside the expected pages (run and compared by golden_test.cpp).
QString goldenRoot() { return QStringLiteral(ORVALA_SOURCE_DIR "/tests/golden/aspx"); }

QStringList caseFolders()
{
    QStringList folders;
    QDirIterator it(goldenRoot(), {QStringLiteral("options.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(QFileInfo(it.next()).absolutePath());
    folders.sort();
    return folders;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True when the text parses as XML once the asp prefix is declared.
bool wellFormed(const QString &fragment, QString *error)
{
    QXmlStreamReader xml(QStringLiteral("<page xmlns:asp=\"urn:asp\">") + fragment + QStringLiteral("</page>"));
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        *error = xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber());
    return !xml.hasError();
}

} // namespace

// The expected pages themselves: the server controls of the markup are
// well-formed XML (each grid block and each search and form row without the
// row it opens for the next one), and every control the markup names is
// declared in the code-behind with the class that matches its tag.
TEST(AspxGolden, MarkupControlsAgreeWithTheCodeBehindDeclarations)
{
    const QHash<QString, QString> classOfTag{{QStringLiteral("asp:dropdownlist"), QStringLiteral("DropDownList")},
                                             {QStringLiteral("asp:TextBox"), QStringLiteral("TextBox")},
                                             {QStringLiteral("asp:ImageButton"), QStringLiteral("ImageButton")},
                                             {QStringLiteral("asp:datagrid"), QStringLiteral("DataGrid")}};
    const QRegularExpression control(QStringLiteral("<(asp:\\w+) id=\"([^\"]+)\""));
    const QRegularExpression declaration(QStringLiteral("^    Protected WithEvents (\\S+) As System\\.Web\\.UI\\.WebControls\\.(\\w+)$"));
    int pages = 0;
    for (const QString &folder : caseFolders()) {
        for (const QString &name : QDir(folder).entryList({QStringLiteral("edit_*.aspx")}, QDir::Files)) {
            SCOPED_TRACE((folder + QLatin1Char('/') + name).toStdString());
            ++pages;
            const QStringList markup = QString::fromLatin1(readAll(folder + QLatin1Char('/') + name)).split(QStringLiteral("\r\n"));
            const QStringList code = QString::fromLatin1(readAll(folder + QLatin1Char('/') + name + QStringLiteral(".vb"))).split(QStringLiteral("\r\n"));

            QHash<QString, QString> declared;
            for (const QString &line : code) {
                const auto m = declaration.match(line);
                if (m.hasMatch())
                    declared.insert(m.captured(1), m.captured(2));
            }
            QString grid, error;
            for (const QString &line : markup) {
                const QString text = line.trimmed();
                if (text.startsWith(QLatin1String("<asp:datagrid")))
                    grid.clear();
                grid += text;
                if (text == QLatin1String("</asp:datagrid>"))
                    EXPECT_TRUE(wellFormed(grid, &error)) << error.toStdString();
                if (text.startsWith(QLatin1String("<TR><TD CssClass")))
                    EXPECT_TRUE(wellFormed(text.chopped(4), &error)) << error.toStdString() << "\n" << text.toStdString();
                for (auto it = control.globalMatch(line); it.hasNext();) {
                    const auto m = it.next();
                    EXPECT_EQ(declared.value(m.captured(2)), classOfTag.value(m.captured(1)))
                        << m.captured(2).toStdString() << " is a " << m.captured(1).toStdString();
                }
            }
        }
    }
    EXPECT_GT(pages, 0);
}
