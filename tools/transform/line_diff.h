#pragma once

#include <QByteArray>

#include <string>
#include <string_view>
#include <vector>

namespace orvala::transform {

// A unified diff built from what the run knows: each line read, with its end,
// and the lines written for it (none when removed, several with insertions).
class LineDiff {
public:
    void add(std::string_view oldLine, const std::vector<std::string> &newLines);
    // "--- a/NAME", "+++ b/NAME", then hunks with three lines of context.
    QByteArray text(const QByteArray &name) const;

private:
    struct Op {
        char kind; // ' ', '-', '+'
        std::string line;
    };
    std::vector<Op> ops_;
    bool changed_ = false;
};

} // namespace orvala::transform
