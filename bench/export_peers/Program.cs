// Reads every row of one SQLite table and writes it to an .xlsx file with the
// library named first: numbers as numbers, dates as dates, NULL as an empty cell.
//   ExportPeers (spreadcheetah|miniexcel|openxml) DATABASE TABLE OUT.xlsx
using System.Data;
using System.Globalization;
using DocumentFormat.OpenXml;
using DocumentFormat.OpenXml.Packaging;
using Microsoft.Data.Sqlite;
using SpreadCheetah;
using X = DocumentFormat.OpenXml.Spreadsheet;

if (args.Length != 4)
{
    Console.Error.WriteLine("usage: ExportPeers (spreadcheetah|miniexcel|openxml) DATABASE TABLE OUT.xlsx");
    return 2;
}
var (writer, database, table, output) = (args[0], args[1], args[2], args[3]);
using var connection = new SqliteConnection($"Data Source={database};Mode=ReadOnly");
connection.Open();
using var command = connection.CreateCommand();
command.CommandText = $"SELECT * FROM \"{table.Replace("\"", "\"\"")}\"";
using var reader = command.ExecuteReader();

// A column's kind from its declared type, as SQLite's affinity rules read it.
var kinds = Enumerable.Range(0, reader.FieldCount).Select(i =>
{
    var type = reader.GetDataTypeName(i).ToUpperInvariant();
    if (type.Contains("DATE") || type.Contains("TIME")) return 'd';
    if (type.Contains("INT")) return 'i';
    if (type.Contains("REAL") || type.Contains("FLOA") || type.Contains("DOUB") || type.Contains("NUM") || type.Contains("DEC")) return 'r';
    return 's';
}).ToArray();

switch (writer)
{
case "spreadcheetah":
    await WriteSpreadCheetah();
    break;
case "miniexcel":
    MiniExcelLibs.MiniExcel.SaveAs(output, reader, sheetName: table, overwriteFile: true);
    break;
case "openxml":
    WriteOpenXml();
    break;
default:
    Console.Error.WriteLine($"unknown writer {writer}");
    return 2;
}
return 0;

async Task WriteSpreadCheetah()
{
    await using var stream = File.Create(output);
    await using var book = await Spreadsheet.CreateNewAsync(stream);
    await book.StartWorksheetAsync(table);
    var cells = new DataCell[reader.FieldCount];
    for (var i = 0; i < cells.Length; i++)
        cells[i] = new DataCell(reader.GetName(i));
    await book.AddRowAsync(cells);
    while (reader.Read())
    {
        for (var i = 0; i < cells.Length; i++)
        {
            cells[i] = reader.IsDBNull(i) ? new DataCell() : kinds[i] switch
            {
                'i' => new DataCell(reader.GetInt64(i)),
                'r' => new DataCell(reader.GetDouble(i)),
                'd' => new DataCell(reader.GetDateTime(i)),
                _ => new DataCell(reader.GetString(i)),
            };
        }
        await book.AddRowAsync(cells);
    }
    await book.FinishAsync();
}

void WriteOpenXml()
{
    using var document = SpreadsheetDocument.Create(output, SpreadsheetDocumentType.Workbook);
    var bookPart = document.AddWorkbookPart();
    var styles = bookPart.AddNewPart<WorkbookStylesPart>();
    styles.Stylesheet = new X.Stylesheet(
        new X.NumberingFormats(new X.NumberingFormat { NumberFormatId = 164, FormatCode = "yyyy-mm-dd" }) { Count = 1 },
        new X.Fonts(new X.Font()) { Count = 1 },
        new X.Fills(new X.Fill(new X.PatternFill { PatternType = X.PatternValues.None }),
                    new X.Fill(new X.PatternFill { PatternType = X.PatternValues.Gray125 })) { Count = 2 },
        new X.Borders(new X.Border()) { Count = 1 },
        new X.CellFormats(new X.CellFormat(),
                          new X.CellFormat { NumberFormatId = 164, ApplyNumberFormat = true }) { Count = 2 });
    var sheetPart = bookPart.AddNewPart<WorksheetPart>();
    using (var xml = OpenXmlWriter.Create(sheetPart))
    {
        xml.WriteStartElement(new X.Worksheet());
        xml.WriteStartElement(new X.SheetData());
        xml.WriteStartElement(new X.Row());
        for (var i = 0; i < reader.FieldCount; i++)
            WriteText(xml, reader.GetName(i));
        xml.WriteEndElement();
        var dateStyle = new OpenXmlAttribute("s", "", "1");
        while (reader.Read())
        {
            xml.WriteStartElement(new X.Row());
            for (var i = 0; i < reader.FieldCount; i++)
            {
                if (reader.IsDBNull(i))
                {
                    xml.WriteElement(new X.Cell());
                    continue;
                }
                switch (kinds[i])
                {
                case 'i':
                    xml.WriteElement(new X.Cell(new X.CellValue(reader.GetInt64(i).ToString(CultureInfo.InvariantCulture))));
                    break;
                case 'r':
                    xml.WriteElement(new X.Cell(new X.CellValue(reader.GetDouble(i).ToString("R", CultureInfo.InvariantCulture))));
                    break;
                case 'd':
                    xml.WriteStartElement(new X.Cell(), new[] { dateStyle });
                    xml.WriteElement(new X.CellValue(reader.GetDateTime(i).ToOADate().ToString(CultureInfo.InvariantCulture)));
                    xml.WriteEndElement();
                    break;
                default:
                    WriteText(xml, reader.GetString(i));
                    break;
                }
            }
            xml.WriteEndElement();
        }
        xml.WriteEndElement();
        xml.WriteEndElement();
    }
    bookPart.Workbook = new X.Workbook(new X.Sheets(new X.Sheet
    {
        Name = table, SheetId = 1, Id = bookPart.GetIdOfPart(sheetPart),
    }));
}

static void WriteText(OpenXmlWriter xml, string text)
{
    xml.WriteStartElement(new X.Cell { DataType = X.CellValues.InlineString });
    xml.WriteElement(new X.InlineString(new X.Text(text)));
    xml.WriteEndElement();
}
