#pragma once

namespace orvala {

// While it lives, what is written to the process's standard error goes nowhere.
// For a library that prints its own failures there (libxlsxwriter's
// "[ERROR] workbook_close()..."): the program reports them in its own words.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
    int saved_ = -1;
};

} // namespace orvala
