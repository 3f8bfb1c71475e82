#pragma once

#include <QElapsedTimer>
#include <QString>

namespace orvala::gen {

// The latest lines a run echoes on its own thread, for a preview that shows
// the tail of the run: a look is due at most every ~30 ms, and only the latest
// `limit` lines are kept, whatever the length of the run. The lines are kept
// as one text, so that keeping them costs no allocation per line.
class PreviewTail {
public:
    explicit PreviewTail(int limit, int intervalMs = 30);

    // Keeps the line; true when a look at the tail is due.
    bool add(const QString &line);
    // The latest `count` lines (at most `limit`), each after a line end, so
    // that the text starts with an empty line; the next look is due in ~30 ms.
    QString latest(int count);
    // Lines came since the last look.
    bool hasNews() const { return news_; }

private:
    int limit_;
    int intervalMs_;
    QString text_;       // the lines kept, each followed by a line end
    qsizetype lines_ = 0;
    int sinceCheck_ = 0; // lines added since the clock was last read
    QElapsedTimer sinceLook_;
    bool news_ = false;
};

} // namespace orvala::gen
