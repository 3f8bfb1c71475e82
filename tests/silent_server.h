#pragma once

// A server on 127.0.0.1 whose connections are completed by the kernel but
// never answered, like a host that hangs after the handshake.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

class SilentServer {
public:
    SilentServer()
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || listen(fd_, 8) != 0
            || getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { stop(); }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;

    // Closing the listener and what it accepted resets the connections, so that a waiting client returns.
    void stop()
    {
        for (int client : accepted_)
            close(client);
        accepted_.clear();
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }
    int port() const { return port_; }

    // Takes the next waiting connection, if there is one (without blocking).
    bool acceptWaiting()
    {
        const int client = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK);
        if (client < 0)
            return false;
        accepted_.push_back(client);
        return true;
    }
    // Whether every accepted client still holds its connection open (has not
    // given up); what the clients sent is read and dropped.
    bool clientsStillWaiting() const
    {
        for (int client : accepted_) {
            char bytes[512];
            ssize_t got = 0;
            while ((got = recv(client, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
            }
            if (got == 0)
                return false;
        }
        return !accepted_.empty();
    }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> accepted_;
};
