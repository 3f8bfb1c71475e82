#pragma once

#include <QByteArray>

#include <cstdlib>
#include <ctime>

namespace orvala::test {

// Runs the local-time functions in one named zone for the length of a scope.
class FixedTimeZone {
public:
    explicit FixedTimeZone(const char *zone)
        : hadZone_(std::getenv("TZ") != nullptr), previous_(hadZone_ ? std::getenv("TZ") : "")
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~FixedTimeZone()
    {
        if (hadZone_)
            setenv("TZ", previous_.constData(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    FixedTimeZone(const FixedTimeZone &) = delete;
    FixedTimeZone &operator=(const FixedTimeZone &) = delete;

private:
    bool hadZone_;
    QByteArray previous_;
};

} // namespace orvala::test
