/*
 * Implements the server side of WebSocket on top of LocalServer. received first answers the
 * client's HTTP upgrade, then cuts the incoming bytes into frames, unmasks them and records them
 * in a Session kept in _sessions under the Connection's address. Tests on other threads read
 * sessions and queue frames or shutdowns under the base mutex, then wake the server thread so it
 * writes or notices the closed socket. A client's close frame is answered with a close unless one
 * was already sent, and the connection closes once its output has been written.
 */
#include "tests/runner/LocalWebSocketServer.h"

#include <openssl/evp.h>
#include <openssl/sha.h>
#include <strings.h>
#include <sys/socket.h>

#include <cstring>

namespace mgtest {
namespace {

// Looks up a header by name, case-insensitively, only in the lines after the request line. The
// name must be followed directly by a colon, leading spaces of the value are skipped, and a
// missing header gives an empty string. For "Sec-WebSocket-Key: abc" the result is "abc".
std::string headerValue(const std::string& head, const char* name) {
    const size_t length = std::strlen(name);
    for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {
        if (strncasecmp(head.c_str() + at + 2, name, length) != 0 || head[at + 2 + length] != ':') continue;
        const size_t start = head.find_first_not_of(' ', at + 3 + length);
        return head.substr(start, head.find("\r\n", start) - start);
    }
    return "";
}

// Appends a fixed text to the key, hashes the result with SHA-1 and Base64-encodes it. The 20-byte
// digest encodes to 28 characters, and the buffer holds 4*((20+2)/3)+1 = 29 bytes, room for those
// and the terminating zero that EVP_EncodeBlock writes.
std::string acceptFor(const std::string& key) {
    const std::string text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    unsigned char encoded[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
    EVP_EncodeBlock(encoded, digest, SHA_DIGEST_LENGTH);
    return reinterpret_cast<char*>(encoded);
}

// Writes the FIN bit and the opcode into the first byte, then the length: in 7 bits, or as 126
// plus a 16-bit big-endian length, or as 127 plus a 64-bit one. For a 300-byte payload the length
// bytes are 126, 0x01, 0x2C. No mask is added.
std::string frame(int opcode, const std::string& payload, bool fin) {
    std::string out(1, static_cast<char>((fin ? 0x80 : 0) | opcode));
    const uint64_t length = payload.size();
    if (length < 126) {
        out += static_cast<char>(length);
    } else if (length < 65536) {
        out += static_cast<char>(126);
        for (int shift = 8; shift >= 0; shift -= 8) out += static_cast<char>(length >> shift);
    } else {
        out += static_cast<char>(127);
        for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>(length >> shift);
    }
    return out + payload;
}

}  // namespace

// The options are set before start, so the server thread reads them only after they hold their
// values.
LocalWebSocketServer::LocalWebSocketServer(const Options& options) : _options(options) { start(); }

LocalWebSocketServer::~LocalWebSocketServer() { stop(); }

// The caller holds the lock. operator[] creates an empty Session for a connection that has sent
// nothing yet, so handshake and frames return empty values for it. An index past the accepted
// connections gives null.
LocalWebSocketServer::Session* LocalWebSocketServer::session(size_t i) {
    return i < _connections.size() ? &_sessions[_connections[i].get()] : nullptr;
}

std::string LocalWebSocketServer::handshake(size_t i) {
    std::lock_guard<std::mutex> lock(_mutex);
    Session* s = session(i);
    return s ? s->handshake : "";
}

std::vector<LocalWebSocketServer::Frame> LocalWebSocketServer::frames(size_t i) {
    std::lock_guard<std::mutex> lock(_mutex);
    Session* s = session(i);
    return s ? s->frames : std::vector<Frame>();
}

void LocalWebSocketServer::send(size_t i, int opcode, const std::string& payload, bool fin) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        Session* s = session(i);
        // Nothing is queued for an unknown or closed connection. Sending opcode 8 marks that a
        // close was sent, so a later close from the client is not answered again.
        if (!s || _connections[i]->closed) return;
        _connections[i]->out += frame(opcode, payload, fin);
        s->closeSent = s->closeSent || opcode == 8;
    }
    wake();
}

void LocalWebSocketServer::drop(size_t i) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (i >= _connections.size() || _connections[i]->closed) return;
        // shutdown is used rather than close, so the descriptor stays owned by the server thread.
        // That thread then reads zero bytes and closes it.
        shutdown(_connections[i]->fd, SHUT_RDWR);
    }
    wake();
}

void LocalWebSocketServer::answerHandshake(Connection& c, Session& s, size_t end) {
    // The request and its blank line move from c.in into the session, so any bytes after them are
    // parsed as frames.
    s.handshake = c.in.substr(0, end + 4);
    c.in.erase(0, end + 4);
    // badAccept appends one character to the key, so the resulting hash does not match the one the
    // client computes.
    std::string accept = acceptFor(headerValue(s.handshake, "Sec-WebSocket-Key") + (_options.badAccept ? "x" : ""));
    c.out += "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Accept: " + accept + "\r\n";
    // Surrounding the offered list with commas lets one search match a whole name anywhere in it:
    // for an offer of "a,p,b" and protocol p, ",a,p,b," contains ",p,". An offer with blanks after
    // its commas does not match.
    const std::string offered = "," + headerValue(s.handshake, "Sec-WebSocket-Protocol") + ",";
    if (!_options.protocol.empty() && offered.find("," + _options.protocol + ",") != std::string::npos)
        c.out += "Sec-WebSocket-Protocol: " + _options.protocol + "\r\n";
    c.out += "\r\n";
    c.answered = true;
}

void LocalWebSocketServer::received(Connection& c) {
    Session& s = _sessions[&c];
    // The first byte tells an HTTP request from anything else. Any other first byte gets a 400,
    // and answered is set so those bytes are never read as a handshake.
    if (!c.answered && c.in.compare(0, 1, "G") != 0) {  // no HTTP request (a TLS hello, say)
        c.out += "HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n";
        c.closeWhenWritten = c.answered = true;
        c.in.clear();
        return;
    }
    if (!c.answered) {
        const size_t end = c.in.find("\r\n\r\n");
        if (end == std::string::npos) return;
        answerHandshake(c, s, end);
    }
    // Whole frames, as they came.
    for (;;) {
        // Each round needs the two-byte header, then any extended length, then the mask, then the
        // payload. When a part is still missing, the bytes stay in c.in for the next call.
        if (c.in.size() < 2) return;
        const auto* b = reinterpret_cast<const unsigned char*>(c.in.data());
        Frame f;
        f.fin = (b[0] & 0x80) != 0;
        f.opcode = b[0] & 0x0f;
        f.masked = (b[1] & 0x80) != 0;
        uint64_t length = b[1] & 0x7f;
        size_t at = 2;
        // A 7-bit length of 126 means a 2-byte length follows, and 127 means an 8-byte one. Both
        // are read big-endian below, so the bytes 0x01 0x2C give 300.
        const size_t extra = length == 126 ? 2 : length == 127 ? 8 : 0;
        if (c.in.size() < at + extra) return;
        if (extra) {
            length = 0;
            for (size_t i = 0; i < extra; ++i) length = length << 8 | b[at + i];
            at += extra;
        }
        const size_t maskAt = at;
        if (f.masked) at += 4;
        if (c.in.size() < at + length) return;
        f.payload = c.in.substr(at, length);
        if (f.masked)
            for (size_t i = 0; i < f.payload.size(); ++i) f.payload[i] ^= static_cast<char>(b[maskAt + i % 4]);
        c.in.erase(0, at + length);
        s.frames.push_back(f);
        if (f.opcode == 8) {
            // The closing handshake: answer a close the client began, then end the connection.
            if (!s.closeSent) c.out += frame(8, f.payload.substr(0, 2), true);
            s.closeSent = true;
            c.closeWhenWritten = true;
            return;
        }
    }
}

}  // namespace mgtest
