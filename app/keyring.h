#pragma once

#include <QString>

#include <optional>

namespace orvala {

// Where saved passwords go: the desktop's keyring, never a settings or list file.
class PasswordKeyring {
public:
    enum class Result { Stored, Unavailable };

    virtual ~PasswordKeyring() = default;
    virtual Result store(const QString &service, const QString &account, const QString &password) = 0;
    // nullopt when nothing is stored or the keyring cannot be reached.
    virtual std::optional<QString> read(const QString &service, const QString &account) = 0;
    virtual Result remove(const QString &service, const QString &account) = 0;
};

// The text the windows show when a password could not be saved.
QString keyringResultText(PasswordKeyring::Result result);

// The system keyring (Secret Service) through QtKeychain, with the insecure
// plain-file fallback switched off: without a keyring nothing is stored.
class SystemKeyring : public PasswordKeyring {
public:
    explicit SystemKeyring(int timeoutMs = 10000) : timeoutMs_(timeoutMs) {}
    Result store(const QString &service, const QString &account, const QString &password) override;
    std::optional<QString> read(const QString &service, const QString &account) override;
    Result remove(const QString &service, const QString &account) override;

    // The keyring's own words for the last failure, for a details box.
    QString lastError() const { return lastError_; }

private:
    int timeoutMs_;
    QString lastError_;
};

} // namespace orvala
