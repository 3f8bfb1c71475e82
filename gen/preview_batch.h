#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

namespace orvala::gen {

// The lines a run echoes on its own thread, handed on in batches: one is due at
// most every ~30 ms, and a batch keeps only its last `limit` lines, since a
// preview bounded to that many lines would drop the older ones at once.
class PreviewBatch {
public:
    explicit PreviewBatch(int limit, int intervalMs = 30);

    // Keeps the line; true when a batch is due.
    bool add(const QString &line);
    // The lines kept since the last batch, oldest first.
    QStringList take();

private:
    int limit_;
    int intervalMs_;
    QStringList lines_;
    QElapsedTimer sinceTake_;
};

} // namespace orvala::gen
