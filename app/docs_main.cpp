#include "app/safe_file_writer.h"
#include "cli/bash_completion.h"
#include "cli/manual_page.h"

#include "version.h"

#include <QString>

#include <cstdio>
#include <cstring>

// Build tool: writes the manual page and the bash completion script from the
// command line's help, so that neither is kept by hand.
// usage: orvala_docs --man FILE | --bash-completion FILE
int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvala_docs --man FILE | --bash-completion FILE\n");
        return 2;
    }
    QString text;
    if (std::strcmp(argv[1], "--man") == 0) {
        text = orvala::cli::manualPage(QString::fromLatin1(orvala::kVersionText));
    } else if (std::strcmp(argv[1], "--bash-completion") == 0) {
        text = orvala::cli::bashCompletion();
    } else {
        std::fprintf(stderr, "orvala_docs: unknown option %s\n", argv[1]);
        return 2;
    }
    QString error;
    if (!orvala::writeFileSafely(QString::fromLocal8Bit(argv[2]), text.toUtf8(), &error)) {
        std::fprintf(stderr, "orvala_docs: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
