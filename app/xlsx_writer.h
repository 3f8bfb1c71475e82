#pragma once

#include "app/safe_file_writer.h"
#include "app/zip_writer.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvala {

// Streams one sheet of cells into a new .xlsx workbook, a row at a time, in
// constant memory: the sheet's XML is made in blocks that a ZipWriter deflates
// on its own thread while the next rows are made. The file goes through the
// SafeFileWriter, so an existing file keeps its old content until commit()
// succeeds, and stays as it was on any failure.
//
// Cells: numbers, dates and times (numbers with a date format), text as
// inline strings (no table of shared strings to grow), and empty cells.
class XlsxWriter {
public:
    enum class Style : quint8 { None = 0, DateTime = 1, Date = 2, Time = 3 };

    static constexpr qint64 kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;
    static constexpr qsizetype kMaxCellText = 32767; // UTF-16 units, as the spreadsheet counts them

    XlsxWriter(const QString &path, const QString &sheetName, ZipWriter::Options zip = {});
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter &) = delete;
    XlsxWriter &operator=(const XlsxWriter &) = delete;

    // Creates the temporary file and writes the workbook's fixed parts; false
    // (see errorString()) when the file cannot be made.
    bool open();

    void beginRow();
    void addEmpty();
    void addInteger(qint64 value);      // exact up to 2^53; larger ones belong in text
    void addNumber(double value, Style style = Style::None); // finite
    void addText(const char16_t *text, qsizetype units);
    void addText(QStringView text) { addText(reinterpret_cast<const char16_t *>(text.utf16()), text.size()); }
    void addText(std::string_view utf8); // a byte that is no well-formed UTF-8 is written as U+FFFD
    void endRow();

    // Finishes the workbook and replaces the target; false (target untouched) on any failure.
    bool commit();
    // Drops the temporary; the target stays as it was.
    void discard();

    // True once writing failed, so that a producer can stop early.
    bool failed() const;
    QString errorString() const;
    qint64 rows() const { return row_; }

    // The spreadsheet's serial number of a day (1 = 1900-01-01, counting the
    // 29 February 1900 that the spreadsheet believes in); nullopt for a day it
    // cannot show (before 1900, after 9999, or no real date).
    static std::optional<qint64> serialDay(int year, int month, int day);
    // The fraction of a day of a time; nullopt for no real time.
    static std::optional<double> dayFraction(int hour, int minute, int second, int milliseconds = 0);

private:
    char *room(size_t bytes);
    void wrote(char *end) { used_ = static_cast<size_t>(end - block_.data()); }
    char *cellStart(char *p, const char *attributes, size_t attributesSize);
    void flushBlock();

    SafeFileWriter file_;
    QString sheetName_;
    ZipWriter::Options zipOptions_;
    std::unique_ptr<ZipWriter> zip_;
    QString error_;
    bool open_ = false;

    std::string block_;   // sheet XML not yet handed to the compressor
    size_t used_ = 0;
    qint64 row_ = 0;      // rows begun
    int column_ = 0;      // next column of the row, from 0
    bool gap_ = false;    // an empty cell came before: the next cell names its place
    char rowNumber_[24];  // the row's number as text
    size_t rowNumberSize_ = 0;
};

} // namespace orvala
