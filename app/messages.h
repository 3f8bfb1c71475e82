#pragma once

#include <QString>
#include <QStringList>

namespace orvala {

// The program's own messages: one text, one OK button. The application shows them
// in a message box; tests record them so that nothing ever blocks on a modal box.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void info(const QString &text) = 0;
    // A message whose technical cause (a driver's diagnostic, say) the user can unfold.
    virtual void info(const QString &text, const QString &details)
    {
        Q_UNUSED(details);
        info(text);
    }
    // The same with a warning icon, for the file tools' failures.
    virtual void warning(const QString &text) { info(text); }
};

class RecordedMessages : public Messages {
public:
    void info(const QString &text) override { texts.append(text); details.append(QString()); }
    void info(const QString &text, const QString &detail) override
    {
        texts.append(text);
        details.append(detail);
    }

    QStringList texts;
    QStringList details;
};

} // namespace orvala
